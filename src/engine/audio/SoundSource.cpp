/*
 * Turns each playing source's fields into device voice settings once per frame and moves its
 * clock. `Play` only marks the source and lists it; the next `StepAll` starts the voice, and later
 * ones update it until the clip ends or is stopped. `playing_` tells whether the source plays,
 * while `voiced_` tells whether a voice was asked for.
 */
#include "engine/audio/SoundSource.h"

#include <utility>

#include "engine/core/Lists.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

REGISTER_BEHAVIOUR(SoundSource);

namespace {

constexpr float kLowestPitch = 0.01f;

std::vector<Ref<SoundSource>> playingSources;

void StepSoundSources() { SoundSource::StepAll(); }

}  // namespace

FRAME_SYSTEM(End, StepSoundSources);

void SoundSource::Play() {
    // Stopping rewinds, so a playing source starts over, while an idle one keeps the position that
    // was set.
    if (IsPlaying()) Stop();
    if (!clip || !IsEnabled() || !IsActive()) return;
    playing_ = clip;
    if (!Contains(playingSources, this)) playingSources.emplace_back(this);
}

void SoundSource::Stop() {
    Silence();
    playing_ = nullptr;
    position_ = 0;
}

void SoundSource::SetPlayPosition(float seconds) {
    // Clearing `voiced_` makes the next step start a new voice at the new position.
    Silence();
    position_ = std::max(seconds, 0.0f);
}

void SoundSource::Describe(Fields& fields) {
    OPTIONAL_FIELDS(clip, group, volume, pitch, loop, playOnActivate, priority);
    ACTIONS(Play, Stop);
}

void SoundSource::OnActivate() {
    if (playOnActivate) Play();
}

void SoundSource::OnDeactivate() {
    // Taking the voice out first leaves `Stop` none to cut, so the fade can be heard.
    if (Scenes::IsLeaving()) AudioDevice::FadeOut(std::exchange(voice_, AudioDevice::kNoVoice), kLeavingFadeSeconds);
    Stop();
}

void SoundSource::StepAll() {
    AudioDevice::AdvanceFades(Time::RealDelta());
    std::erase_if(playingSources, [](const Ref<SoundSource>& source) { return !source || !source->IsPlaying(); });
    for (const Ref<SoundSource>& source : playingSources) source->Step();
}

void SoundSource::Step() {
    const AudioDevice::VoiceSettings settings = Settings();
    // The voice starts here and not in Play, so that a caller may still set its pitch and group.
    if (!std::exchange(voiced_, true)) {
        voice_ = AudioDevice::Start(playing_->File(), position_, settings);
        return;
    }
    AudioDevice::Update(voice_, settings);
    position_ += Time::RealDelta() * settings.pitch;
    if (position_ < playing_->Length()) return;
    if (loop) {
        position_ = playing_->Length() > 0 ? Repeat(position_, playing_->Length()) : 0;
        return;
    }
    // The device runs a little behind this clock, so its voice is left to ring out.
    voice_ = AudioDevice::kNoVoice;
    Stop();
}

void SoundSource::Silence() {
    AudioDevice::Stop(std::exchange(voice_, AudioDevice::kNoVoice));
    voiced_ = false;
}

AudioDevice::VoiceSettings SoundSource::Settings() const {
    const float groupGain = group && AudioDevice::IsOpen() ? group->Gain() : 1;
    // The floor keeps a zero or negative pitch from halting or reversing the clock.
    return {Clamp01(volume) * groupGain, std::max(pitch, kLowestPitch), loop, priority};
}
