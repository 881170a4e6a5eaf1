#include "engine/animation/AnimationClip.h"

#include <algorithm>

float ClipTrack::Sample(float time, float rest) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &ClipKey::time);
    if (next == keys.begin()) return next->value.value_or(rest);
    const ClipKey& last = *std::prev(next);
    const float from = last.value.value_or(rest);
    if (next == keys.end() || ChannelOf(slot) == BoneChannel::Shown) return from;
    const float share = Eased(next->ease, (time - last.time) / (next->time - last.time));
    return from + (next->value.value_or(rest) - from) * share;
}

void AnimationClip::Sample(float time, const RigPose& rest, RigPose& pose) const {
    for (const ClipTrack& track : tracks) pose.at(track.slot) = track.Sample(time, rest.at(track.slot));
}
