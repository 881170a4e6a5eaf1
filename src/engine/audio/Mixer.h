#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"

/// The exposed volumes, in decibels. They outlive scenes, and start at 0.
class Mixer {
public:
    /// At or below this nothing is heard.
    static constexpr float kSilentDecibels = -80;

    static void SetVolume(std::string_view name, float decibels);
    static float Volume(std::string_view name);
};

/// A channel that sources play through: `MixerGroup: {exposedVolume: Effects}`.
/// It feeds the nearest group on a parent object, if there is one.
class MixerGroup : public Behaviour {
public:
    /// The name under which `Mixer` sets this group's volume; empty for none.
    std::string exposedVolume;
    /// A fixed trim on top of that.
    float decibels = 0;

    /// The factor that this group and those that it feeds put on a sound.
    float Gain() const;

    void Describe(Fields& fields) override;
};
