/*
 * Plays sounds as numbered voices on an OpenAL loopback device and passes their mix through a
 * limiter. With a speaker, the speaker calls Mix for its samples; without one, Listen does.
 * Everything hangs on the single output pointer, which is null while closed, and the public calls
 * check it first. Start makes room, then takes a kept buffer or opens the file, and stores the
 * voice under a new id. Fades are held apart from the voices and refer to them by id, so either
 * may vanish before the other.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <map>
#include <memory>
#include <span>
#include <utility>

#include "engine/audio/DeviceVoice.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/SoundFile.h"
#include "engine/audio/Speaker.h"

namespace {

constexpr size_t kMaxVoices = 48;
constexpr float kLongestUnstreamedSeconds = 4;
constexpr size_t kStereo = 2;
// Under -1 dB of full scale, with room for the output's rounding.
constexpr float kMixCeilingDecibels = -1.5f;
// A stalled frame moves a fade on by no more than this, so that it does not cut the fade short.
constexpr float kLongestFadeStep = 0.05f;

// The settings are a copy from the moment the fade began. Each step works its gain out from
// fullGain, not from the step before, so no error builds up.
struct Fade {
    AudioDevice::VoiceSettings settings;
    float fullGain;
    float secondsLeft;
    float seconds;
};

/// The voices play on a loopback device, whose mix goes through the limiter and then to the speaker, if any.
struct Output {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    Limiter limiter;
    // Voices refer to these buffers while others are added, which a map allows because its entries
    // do not move.
    std::map<std::string, SampleBuffer> buffers;
    std::map<AudioDevice::VoiceId, std::unique_ptr<DeviceVoice>> voices;
    std::map<AudioDevice::VoiceId, Fade> fades;
    std::unique_ptr<Speaker> speaker;
};

// Never freed by the runtime: at exit the sound library may be gone before this file's objects.
Output* output = nullptr;
// Not reset by Close, so an id from before a reopening never names a newer voice.
AudioDevice::VoiceId lastVoice = AudioDevice::kNoVoice;

bool OpenMix(int rate) {
    ALCdevice* const device = alcLoopbackOpenDeviceSOFT(nullptr);
    if (!device) return false;
    // Mix deals in stereo floats, so the device must render just that. The library's own limiter
    // is off because the mix has its own.
    const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                             ALC_FLOAT_SOFT,           ALC_FREQUENCY,   rate,
                             ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,       0};
    ALCcontext* context = alcCreateContext(device, format);
    if (!context) {
        alcCloseDevice(device);
        return false;
    }
    alcMakeContextCurrent(context);
    output = new Output{device, context, Limiter(kMixCeilingDecibels, rate), {}, {}, {}, nullptr};
    return true;
}

void Mix(std::span<float> stereo) {
    // The library counts frames, not floats: a span of 2048 floats is 1024 frames.
    alcRenderSamplesSOFT(output->device, stereo.data(), static_cast<ALCsizei>(stereo.size() / kStereo));
    output->limiter.Apply(stereo);
}

/// Frees a voice for a sound of this priority, if need be from the oldest of the least important.
bool MakeRoom(int priority) {
    auto& voices = output->voices;
    // Voices that have ended stay in the map until they are cleared here, so they must go before
    // the count is taken.
    std::erase_if(voices, [](const auto& entry) { return entry.second->HasEnded(); });
    if (voices.size() < kMaxVoices) return true;
    // Ids only grow and the map is sorted by them, so the first of several equal maxima is the
    // oldest.
    const auto weakest = std::ranges::max_element(voices, {}, [](const auto& v) { return v.second->Priority(); });
    // When the weakest voice has priority 3, a new sound of 3 replaces it and one of 4 is refused.
    if (weakest->second->Priority() < priority) return false;
    voices.erase(weakest);
    return true;
}

/// A short sound is decoded whole, once, and kept.
bool IsKeptWhole(const SoundFile& file) { return file.Seconds() <= kLongestUnstreamedSeconds; }

// The file is read even if the path is already kept, so callers look it up first.
const SampleBuffer& KeepWhole(const std::string& path, SoundFile& file) {
    return output->buffers.try_emplace(path, file.Read(file.Seconds()), file).first->second;
}

std::unique_ptr<DeviceVoice> MakeVoice(const std::string& path, float from,
                                       const AudioDevice::VoiceSettings& settings) {
    if (const auto kept = output->buffers.find(path); kept != output->buffers.end()) {
        return std::make_unique<DeviceVoice>(kept->second, from, settings);
    }
    auto file = std::make_unique<SoundFile>(path);
    if (!file->IsOpen()) return nullptr;
    if (!IsKeptWhole(*file)) return std::make_unique<DeviceVoice>(std::move(file), from, settings);
    return std::make_unique<DeviceVoice>(KeepWhole(path, *file), from, settings);
}

}  // namespace

bool AudioDevice::Open() {
    Close();
    // Opened before the mix, which has to run at the speaker's rate.
    std::unique_ptr<Speaker> speaker = Speaker::Open();
    if (!speaker || !OpenMix(speaker->SampleRate())) return false;
    output->speaker = std::move(speaker);
    // Comes last, since Mix needs the output to be in place.
    output->speaker->Start(Mix);
    return true;
}

bool AudioDevice::OpenLoopback() {
    Close();
    return OpenMix(kLoopbackRate);
}

void AudioDevice::Close() {
    if (!output) return;
    // The speaker goes first because it calls Mix, which uses all the rest. Voices go before
    // buffers, as OpenAL does not delete a buffer that a source still holds, and both need the
    // context to be current.
    output->speaker.reset();
    output->fades.clear();
    output->voices.clear();
    output->buffers.clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(output->context);
    alcCloseDevice(output->device);
    delete std::exchange(output, nullptr);
}

bool AudioDevice::IsOpen() { return output != nullptr; }

void AudioDevice::DecodeAhead(const std::string& path) {
    if (!output || output->buffers.contains(path)) return;
    SoundFile file(path);
    if (file.IsOpen() && IsKeptWhole(file)) KeepWhole(path, file);
}

void AudioDevice::SetSuspended(bool suspended) {
    if (output && output->speaker) output->speaker->SetSuspended(suspended);
}

std::vector<float> AudioDevice::Listen(float seconds) {
    std::vector<float> mix(static_cast<size_t>(seconds * kLoopbackRate) * kStereo);
    // With a speaker the mix is already being drawn by it, so the caller gets silence.
    if (output && !output->speaker) Mix(mix);
    return mix;
}

AudioDevice::VoiceId AudioDevice::Start(const std::string& file, float fromSeconds, const VoiceSettings& settings) {
    if (!output || !MakeRoom(settings.priority)) return kNoVoice;
    std::unique_ptr<DeviceVoice> voice = MakeVoice(file, fromSeconds, settings);
    if (!voice) return kNoVoice;
    output->voices[++lastVoice] = std::move(voice);
    return lastVoice;
}

void AudioDevice::Update(VoiceId voice, const VoiceSettings& settings) {
    if (!output) return;
    if (const auto found = output->voices.find(voice); found != output->voices.end()) found->second->Update(settings);
}

void AudioDevice::Stop(VoiceId voice) {
    if (!output) return;
    output->fades.erase(voice);
    output->voices.erase(voice);
}

void AudioDevice::FadeOut(VoiceId voice, float seconds) {
    if (!output) return;
    const auto found = output->voices.find(voice);
    // A fade under way keeps its course; a second call does not restart it.
    if (found == output->voices.end() || output->fades.contains(voice)) return;
    if (seconds <= 0) return Stop(voice);
    const VoiceSettings settings = found->second->Settings();
    output->fades[voice] = {settings, settings.gain, seconds, seconds};
}

void AudioDevice::AdvanceFades(float realSeconds) {
    if (!output) return;
    for (auto fade = output->fades.begin(); fade != output->fades.end();) {
        Fade& state = fade->second;
        state.secondsLeft -= std::min(realSeconds, kLongestFadeStep);
        const auto voice = output->voices.find(fade->first);
        if (state.secondsLeft <= 0 || voice == output->voices.end()) {
            // Erased by id, because the voice may have been stopped or displaced during its fade.
            output->voices.erase(fade->first);
            fade = output->fades.erase(fade);
            continue;
        }
        // A voice that began at 0.8 and has 0.5 of 2 seconds left plays at 0.2.
        state.settings.gain = state.fullGain * state.secondsLeft / state.seconds;
        voice->second->Update(state.settings);
        ++fade;
    }
}
