#pragma once

#include <vector>

#include "match/audio/AudioManager.h"

/// Plays a sound once each time its object is switched on.
class AutoAudio : public Behaviour {
public:
    /// When there are any, each play picks `clip` from these.
    std::vector<Ref<Sound>> clips;
    Ref<Sound> clip;
    /// Game time from activation to the sound, and what is left of it.
    float delay = 0;
    float currentDelay = 0;
    float volume = 1;
    int prio = AudioManager::kDefaultPriority;
    /// Plays at the object's position.
    bool syncPos = false;
    /// Empty, or the lowest and the highest pitch.
    std::vector<float> randomPitch;
    /// Fades the sound when the object is switched off.
    bool useFadeOut = false;
    float fadeOutTime = AudioManager::kDefaultFadeTime;
    float fadeMult = 1;
    /// The source of the last play, while it lasts.
    Ref<SoundSource> src;

    void Describe(Fields& fields) override;
    void OnActivate() override;
    void OnFrame() override;
    void OnDeactivate() override;

private:
    void Play();

    bool played = false;
};
