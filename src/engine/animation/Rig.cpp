/*
 * Ties a graph's bones and limbs to scene objects. The constructor looks the objects up once,
 * notes how they stand and which channels the clips use, and fills the rest pose. Show then writes
 * a pose back: position and rotation are added to the noted rest, and scale multiplies it.
 */
#include "engine/animation/Rig.h"

#include "engine/animation/AnimationGraph.h"
#include "engine/core/Strings.h"

namespace {

// Each name is searched for below the object found before it, and "." stays where it is. Once a
// name is missing, the result remains null.
Ref<SceneObject> FindBone(SceneObject& root, const std::string& path) {
    Ref<SceneObject> found = &root;
    for (const std::string& name : Split(path, '/')) {
        if (found && name != ".") found = found->FindDeep(name);
    }
    return found;
}

// Looks at all clips and not just the playing one, so a channel that one clip moved is also
// written while another plays, and can return to rest.
std::vector<bool> AnimatedSlots(const AnimationGraph& graph) {
    std::vector<bool> animated(graph.bones.size() * kChannelCount);
    for (const auto& [name, clip] : graph.clips) {
        for (const ClipTrack& track : clip.tracks) animated.at(track.slot) = true;
    }
    return animated;
}

}  // namespace

Rig::Rig(const AnimationGraph& graph, SceneObject& root) : rest_(graph.bones.size() * kChannelCount) {
    const std::vector<bool> animated = AnimatedSlots(graph);
    for (size_t index = 0; index < graph.bones.size(); ++index) {
        if (const Ref<SceneObject> object = FindBone(root, graph.bones[index])) AddBone(index, *object, animated);
    }
    for (const GraphLimb& limb : graph.limbs) {
        const Ref<SceneObject> upper = FindBone(root, limb.upper);
        const Ref<SceneObject> lower = FindBone(root, limb.lower);
        const Ref<SceneObject> end = FindBone(root, limb.end);
        // A limb with a missing piece is left out; the parent is needed by Limb's constructor.
        if (upper && upper->Parent() && lower && end) limbs_.emplace_back(limb.goal, Limb(upper, lower, end));
    }
}

void Rig::Show(const RigPose& pose) const {
    for (const Bone& bone : bones_) {
        if (bone.object) ShowBone(bone, pose);
    }
    // Limbs come after the bones, because Reach reads the position and rotation that the base has
    // just been given.
    for (const auto& [goal, limb] : limbs_) {
        const Vec2 offset(pose.at(SlotOf(goal, BoneChannel::X)), pose.at(SlotOf(goal, BoneChannel::Y)));
        limb.Reach(offset, pose.at(SlotOf(goal, BoneChannel::Rotation)));
    }
}

void Rig::AddBone(size_t index, SceneObject& object, const std::vector<bool>& animated) {
    const auto uses = [&](BoneChannel channel) -> bool { return animated.at(SlotOf(index, channel)); };
    const auto rest = [&](BoneChannel channel) -> float& { return rest_.at(SlotOf(index, channel)); };
    const AnimatedPosition placement(object);
    Bone bone{index, &object, placement, placement.Get(), object.LocalRotation(), object.LocalScale()};
    bone.turns = uses(BoneChannel::Rotation);
    bone.moves = uses(BoneChannel::X) || uses(BoneChannel::Y);
    bone.scales = uses(BoneChannel::ScaleX) || uses(BoneChannel::ScaleY);
    bone.hides = uses(BoneChannel::Shown);
    // Scale is a factor, so its rest is 1 whatever the object's real scale, which restScale holds.
    rest(BoneChannel::ScaleX) = rest(BoneChannel::ScaleY) = 1;
    rest(BoneChannel::Shown) = object.IsActiveSelf() ? 1 : 0;
    if (uses(BoneChannel::Alpha)) rest(BoneChannel::Alpha) = bone.alpha.emplace(AnimatedTint::ForAlpha(object)).Get().a;
    // Red alone decides whether the colour is driven; green and blue go along with it.
    if (uses(BoneChannel::Red)) {
        const Color color = bone.color.emplace(AnimatedTint::ForColor(object)).Get();
        rest(BoneChannel::Red) = color.r;
        rest(BoneChannel::Green) = color.g;
        rest(BoneChannel::Blue) = color.b;
    }
    bones_.push_back(std::move(bone));
}

void Rig::ShowBone(const Bone& bone, const RigPose& pose) {
    const auto at = [&](BoneChannel channel) { return pose.at(SlotOf(bone.index, channel)); };
    SceneObject& object = *bone.object;
    if (bone.turns) object.SetLocalRotation(bone.restRotation * AngleAxis(at(BoneChannel::Rotation), kForward));
    if (bone.moves) bone.placement.Set(bone.restPosition + Vec3(at(BoneChannel::X), at(BoneChannel::Y), 0));
    if (bone.scales) object.SetLocalScale(bone.restScale * Vec3(at(BoneChannel::ScaleX), at(BoneChannel::ScaleY), 1));
    // Keeps the alpha that is there, so a clip that only colours a bone does not change how opaque
    // it is.
    if (bone.color)
        bone.color->Set({at(BoneChannel::Red), at(BoneChannel::Green), at(BoneChannel::Blue), bone.color->Get().a});
    // Eases such as Back and Elastic overshoot, so the value may lie outside 0..1.
    if (bone.alpha) bone.alpha->SetAlpha(Clamp01(at(BoneChannel::Alpha)));
    // Visibility is stored as a number, 1 for shown and 0 for hidden, and is split halfway.
    if (bone.hides) object.SetActive(at(BoneChannel::Shown) > 0.5f);
}
