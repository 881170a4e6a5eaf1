/*
 * Plays one layer's state machine. TakeTransition chooses the state from the caller's parameters,
 * Advance moves the clip, the fade and the weight on and gathers events, and Blend samples the
 * clip over the pose from below. Blend keeps its result in shown_, and Enter copies that as the
 * start of the next fade, so a state entered in the middle of a fade goes on from the mixed pose.
 */
#include "engine/animation/LayerPlayer.h"

#include <algorithm>

#include "engine/core/Lists.h"
#include "engine/core/Maths.h"

namespace {

constexpr float kWeightPerSecond = 5;
// Frame times that add up to a key's time may fall a rounding error short of it.
constexpr float kTimeTolerance = 1e-5f;

}  // namespace

// The first layer is recognised by its address, so `layer` must be the element inside
// `graph.layers` and not a copy. It starts at full weight, whatever weight was written for it.
LayerPlayer::LayerPlayer(const AnimationGraph& graph, const GraphLayer& layer)
    : graph_(&graph), layer_(&layer), weight_(&layer == &graph.layers.front() ? 1 : layer.weight) {
    Reset();
}

const GraphState* LayerPlayer::State() const { return state_ < 0 ? nullptr : &At(layer_->states, state_); }

void LayerPlayer::SetWeight(float weight) { weight_ = Clamp01(weight); }

void LayerPlayer::Enter(int state) {
    state_ = state;
    elapsed_ = 0;
    clipTime_ = 0;
    nextEvent_ = 0;
    fadingFrom_ = shown_;
    fadeElapsed_ = 0;
    fadeJustBegun_ = true;
}

void LayerPlayer::Reset() {
    // Must come before Enter, which would otherwise copy the old pose and fade from it.
    ForgetPose();
    shownWeight_ = weight_;
    Enter(layer_->defaultState);
}

void LayerPlayer::TakeTransition(std::vector<float>& parameters) {
    if (!State()) return;
    for (const GraphTransition& transition : layer_->fromAny) {
        // Without this, a condition that stays true, such as a bool, would restart the state on
        // each call. A trigger may restart it, because Take resets the trigger.
        const bool wouldRepeat = transition.target == state_ && !IsTriggered(transition);
        if (!wouldRepeat && IsOpen(transition, parameters)) return Take(transition, parameters);
    }
    for (const GraphTransition& transition : State()->transitions) {
        if (IsOpen(transition, parameters)) return Take(transition, parameters);
    }
}

void LayerPlayer::Advance(float seconds, std::vector<const ClipEvent*>& passed) {
    if (!State()) return;
    shownWeight_ = MoveTowards(shownWeight_, weight_, kWeightPerSecond * seconds);
    fadeElapsed_ += seconds;

    const AnimationClip& clip = *State()->clip;
    // A negative speed holds the clip still; it does not play backwards.
    const float step = std::max(seconds * State()->speed, 0.0f);
    elapsed_ += step;
    clipTime_ += step;
    PassEvents(clip, passed);
    // The events left in the lap are passed before the wrap, then the search starts over. A long
    // step can make several laps: with a length of 0.5, a time of 1.3 becomes 0.8 and then 0.3. A
    // clip of almost no length is kept out, since at length 0 the loop would not end.
    while (clip.loop && clip.length > kTimeTolerance && clipTime_ >= clip.length) {
        clipTime_ -= clip.length;
        nextEvent_ = 0;
        PassEvents(clip, passed);
    }
    clipTime_ = std::min(clipTime_, clip.length);
}

void LayerPlayer::Blend(const RigPose& rest, RigPose& pose) {
    // Forgetting the pose here keeps a state entered while the layer is hidden from fading out of
    // an outdated one.
    if (!State() || shownWeight_ <= 0) return ForgetPose();
    shown_ = pose;
    State()->clip->Sample(clipTime_, rest, shown_);
    FadeIn(shown_);
    if (shownWeight_ >= 1) {
        pose = shown_;
        return;
    }
    for (size_t slot = 0; slot < pose.size(); ++slot) pose[slot] = Lerp(pose[slot], shown_[slot], shownWeight_);
}

bool LayerPlayer::IsOpen(const GraphTransition& transition, const std::vector<float>& parameters) const {
    const auto holds = [&](const GraphCondition& condition) {
        return condition.Holds(At(parameters, condition.parameter));
    };
    // A state that waits for its end is played at least once, however short its clip.
    const AnimationClip& clip = *State()->clip;
    // elapsed_ is not wrapped, so a share above 1 counts laps of a loop. With a share of 0.5 and a
    // clip of 0.8 seconds, the transition opens at 0.4 seconds of clip time.
    const bool played = elapsed_ > 0 && elapsed_ + kTimeTolerance >= transition.exitShare * clip.length;
    return (transition.exitShare <= 0 || played) && std::ranges::all_of(transition.conditions, holds);
}

bool LayerPlayer::IsTriggered(const GraphTransition& transition) const {
    return std::ranges::any_of(transition.conditions, [this](const GraphCondition& condition) {
        return At(graph_->parameters, condition.parameter).isTrigger;
    });
}

void LayerPlayer::Take(const GraphTransition& transition, std::vector<float>& parameters) {
    // Triggers are used up even when the transition stays in the state.
    for (const GraphCondition& condition : transition.conditions) {
        if (At(graph_->parameters, condition.parameter).isTrigger) At(parameters, condition.parameter) = 0;
    }
    if (transition.target != GraphTransition::kStay) Enter(transition.target);
}

void LayerPlayer::PassEvents(const AnimationClip& clip, std::vector<const ClipEvent*>& passed) {
    // Stops at the first event that is not yet due, so it relies on events in order of time. The
    // pointers handed out lead into the graph's clip.
    while (nextEvent_ < clip.events.size() && clip.events[nextEvent_].time <= clipTime_ + kTimeTolerance) {
        passed.push_back(&clip.events[nextEvent_++]);
    }
}

void LayerPlayer::FadeIn(RigPose& pose) {
    // Also covers a fade of 0, which would be a division by zero below.
    if (fadeElapsed_ >= State()->fade) fadingFrom_.clear();
    if (fadingFrom_.empty()) return;
    const float share = Eased(Ease::Out, fadeElapsed_ / State()->fade);
    for (size_t slot = 0; slot < pose.size(); ++slot) {
        float& from = fadingFrom_[slot];
        // A bone that ended a spin at 360 degrees must not unwind it.
        if (fadeJustBegun_ && ChannelOf(slot) == BoneChannel::Rotation)
            from = pose[slot] + DeltaAngle(pose[slot], from);
        // Visibility is a switch, so it takes the new state's value at once.
        if (ChannelOf(slot) != BoneChannel::Shown) pose[slot] = Lerp(from, pose[slot], share);
    }
    // The start angle is matched to the target just once. Matching again as the target turns could
    // flip the fade to the other way round.
    fadeJustBegun_ = false;
}
