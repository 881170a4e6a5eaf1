#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Sound.h"
#include "engine/scene/Behaviour.h"

/// Plays one sound at a time, in real time, so a pause does not touch it. It keeps its own clock, which runs the
/// same with or without a device. Changes to its fields are heard from the end of the frame. A change of scene
/// fades out what the scene that goes was playing, where anything else that ends a sound cuts it.
class SoundSource : public Behaviour {
public:
    static constexpr float kLeavingFadeSeconds = 0.4f;

    /// Read by `Play`.
    Ref<Sound> clip;
    Ref<MixerGroup> group;
    /// Counts as 0..1.
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnActivate = false;
    /// When the device runs out of voices, the highest number gives way.
    int priority = 128;

    /// Starts `clip` from the play position, or over again when playing. It needs a clip and an active object.
    void Play();
    /// Also rewinds, as does deactivation.
    void Stop();
    bool IsPlaying() const { return static_cast<bool>(playing_); }
    /// Seconds into the clip.
    void SetPlayPosition(float seconds);

    void Describe(Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;

    /// The frame's last step: clocks every playing source and tells the device.
    static void StepAll();

private:
    void Step();
    void Silence();
    AudioDevice::VoiceSettings Settings() const;

    Ref<Sound> playing_;
    float position_ = 0;
    bool voiced_ = false;
    AudioDevice::VoiceId voice_ = AudioDevice::kNoVoice;
};
