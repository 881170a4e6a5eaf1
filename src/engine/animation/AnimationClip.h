#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/core/Json.h"

/// What a clip can change about a bone.
enum class BoneChannel { Rotation, X, Y, ScaleX, ScaleY, Alpha, Red, Green, Blue, Shown };
inline constexpr size_t kChannelCount = 10;

/// A number for each channel of each bone of a graph.
using RigPose = std::vector<float>;

constexpr size_t SlotOf(size_t bone, BoneChannel channel) {
    return bone * kChannelCount + static_cast<size_t>(channel);
}
constexpr BoneChannel ChannelOf(size_t slot) { return static_cast<BoneChannel>(slot % kChannelCount); }

struct ClipKey {
    float time = 0;
    /// Nothing stands for the rig's rest value.
    std::optional<float> value;
    /// How this key is reached from the one before.
    Ease ease = Ease::Smooth;
};

/// The keys of one slot of a pose: at least one, in time order.
struct ClipTrack {
    size_t slot = 0;
    std::vector<ClipKey> keys;

    float Sample(float time, float rest) const;
};

struct ClipEvent {
    float time = 0;
    std::string name;
    Json argument = nullptr;
};

struct AnimationClip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<ClipTrack> tracks;
    /// In time order, and at equal times as written.
    std::vector<ClipEvent> events;

    /// Overwrites the slots that this clip has tracks for.
    void Sample(float time, const RigPose& rest, RigPose& pose) const;
};
