#pragma once

#include <optional>
#include <vector>

#include "engine/animation/AnimatedPosition.h"
#include "engine/animation/AnimatedTint.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Limb.h"

class AnimationGraph;

/// The objects that a graph's bones name below one root, and how they stood when they were found.
class Rig {
public:
    Rig(const AnimationGraph& graph, SceneObject& root);

    const RigPose& Rest() const { return rest_; }
    /// Writes whatever any clip of the graph animates, and leaves the rest alone.
    void Show(const RigPose& pose) const;

private:
    struct Bone {
        size_t index;
        Ref<SceneObject> object;
        AnimatedPosition placement;
        Vec3 restPosition;
        Quat restRotation;
        Vec3 restScale;
        bool turns = false;
        bool moves = false;
        bool scales = false;
        bool hides = false;
        std::optional<AnimatedTint> alpha = std::nullopt;
        std::optional<AnimatedTint> color = std::nullopt;
    };

    void AddBone(size_t index, SceneObject& object, const std::vector<bool>& animated);
    static void ShowBone(const Bone& bone, const RigPose& pose);

    std::vector<Bone> bones_;
    /// Each with the index of its goal among the graph's bones.
    std::vector<std::pair<size_t, Limb>> limbs_;
    RigPose rest_;
};
