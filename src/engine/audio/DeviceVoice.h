#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"

class SoundFile;

/// Decoded samples in the device's memory.
class SampleBuffer {
public:
    SampleBuffer(const std::vector<int16_t>& samples, const SoundFile& format);
    ~SampleBuffer();
    SampleBuffer(const SampleBuffer&) = delete;
    SampleBuffer& operator=(const SampleBuffer&) = delete;

    unsigned Handle() const { return handle_; }

private:
    unsigned handle_ = 0;
};

/// One sound on the open device, from a buffer or streamed. It starts when made and stops when destroyed.
class DeviceVoice {
public:
    /// The buffer must outlive the voice.
    DeviceVoice(const SampleBuffer& whole, float fromSeconds, const AudioDevice::VoiceSettings& settings);
    DeviceVoice(std::unique_ptr<SoundFile> stream, float fromSeconds, const AudioDevice::VoiceSettings& settings);
    ~DeviceVoice();
    DeviceVoice(const DeviceVoice&) = delete;
    DeviceVoice& operator=(const DeviceVoice&) = delete;

    void Update(const AudioDevice::VoiceSettings& settings);
    bool HasEnded() const;
    int Priority() const { return settings_.priority; }
    const AudioDevice::VoiceSettings& Settings() const { return settings_; }

private:
    void Apply(const AudioDevice::VoiceSettings& settings);
    void Feed();
    bool IsSounding() const;

    unsigned handle_ = 0;
    AudioDevice::VoiceSettings settings_;
    std::unique_ptr<SoundFile> stream_;
    std::vector<std::unique_ptr<SampleBuffer>> queue_;
    bool streamEnded_ = false;
};
