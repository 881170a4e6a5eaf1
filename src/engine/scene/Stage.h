#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"

/// Owns every object and keeps the lists that a frame walks. Private to this library.
class Stage {
public:
    /// In the order of `BehaviourClass::steps`.
    enum Step { FixedStep, FrameStep, AnimateStep, LateStep };
    using Home = SceneObject::Home;

    static Stage& Get();

    /// Runs a callback of `behaviour`, reporting an error with its path. Returns whether it ran to its end.
    template <class Callback>
    static bool Call(Behaviour& behaviour, Callback&& callback) {
        try {
            callback();
            return true;
        } catch (const std::exception& error) {
            Report(behaviour, error);
            return false;
        }
    }
    /// Calls `notice` on each behaviour that still lives when its turn comes.
    static void Notify(const std::vector<Ref<Behaviour>>& behaviours, void (Behaviour::*notice)());

    SceneObject::Siblings& RootsOf(Home home) { return roots_[static_cast<size_t>(home)]; }
    std::vector<Ref<SceneObject>> PlacedRoots();
    std::vector<Ref<Behaviour>> RunningBehaviours();

    void Enlist(Behaviour& behaviour);
    void Delist(Behaviour& behaviour);
    void RunPendingStarts();
    void RunStep(Step step);

    void DestroyLater(SceneObject& object) { doomedObjects_.emplace_back(&object); }
    void RemoveLater(Behaviour& behaviour) { doomedBehaviours_.emplace_back(&behaviour); }
    /// Deactivates all of them before it destroys any. Their memory stays until `FinishDestruction`.
    void Destroy(const std::vector<Ref<SceneObject>>& objects);
    void DestroyAll(Home home);
    void FinishDestruction();

    /// Makes the children of `scene` the roots of the current scene, and wakes them.
    void Enter(SceneObject& scene);

private:
    struct StepList {
        /// Delisting leaves a null, so that a list can change while it is walked.
        std::vector<Behaviour*> behaviours;
        bool hasGaps = false;
    };

    static void Report(const Behaviour& behaviour, const std::exception& error);
    static void CollectRunning(const SceneObject& object, bool unstartedOnly, std::vector<Ref<Behaviour>>& found);
    void CloseGaps(Step step);
    void RemoveNow(Behaviour& behaviour);

    std::array<SceneObject::Siblings, 4> roots_;
    std::array<StepList, Behaviour::kStepKinds> steps_;
    bool startsPending_ = false;
    std::vector<Ref<SceneObject>> doomedObjects_;
    std::vector<Ref<Behaviour>> doomedBehaviours_;
    std::vector<std::unique_ptr<Tracked>> remains_;
};
