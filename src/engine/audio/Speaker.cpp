/*
 * Streams generated audio to the default OpenAL device. `Open` makes the device and context,
 * `Start` launches the feeder thread, and that thread cycles a fixed set of buffers through one
 * source: a played buffer is taken off, filled by the mix and queued again. The context is made
 * current per thread, so the code that uses the source sets it first and clears it afterwards.
 */
#include "engine/audio/Speaker.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

#include <chrono>

namespace {

// About 46 ms in all at 44.1 kHz: little delay, yet enough to ride out a busy moment of the machine.
constexpr int kPieceFrames = 512;
constexpr int kPieces = 4;
constexpr int kStereo = 2;
// A piece lasts about 11.6 ms at 44.1 kHz, so several polls fall within one.
constexpr auto kPoll = std::chrono::milliseconds(2);

}  // namespace

std::unique_ptr<Speaker> Speaker::Open() {
    ALCdevice* const device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    // The mix arrives finished, so the output must not place it in space again.
    const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    ALCcontext* const context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<Speaker>(new Speaker(device, context));
}

Speaker::Speaker(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
    alcGetIntegerv(device_, ALC_FREQUENCY, 1, &rate_);
    piece_.resize(static_cast<size_t>(kPieceFrames) * kStereo);
    alcSetThreadContext(context_);
    alGenSources(1, &source_);
    alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    buffers_.resize(kPieces);
    alGenBuffers(kPieces, buffers_.data());
    alcSetThreadContext(nullptr);
}

Speaker::~Speaker() {
    // The feeder uses the source, the buffers and the mix, so it must end before they go. Without
    // a call to `Start` there is no thread to join.
    if (feeder_.joinable()) {
        feeder_.request_stop();
        feeder_.join();
    }
    alcSetThreadContext(context_);
    alSourceStop(source_);
    // OpenAL refuses to delete a buffer that is still attached to a source.
    alSourcei(source_, AL_BUFFER, 0);
    alDeleteSources(1, &source_);
    alDeleteBuffers(kPieces, buffers_.data());
    alcSetThreadContext(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void Speaker::Start(Mix mix) {
    // Set before the thread starts, since the thread calls it at once.
    mix_ = std::move(mix);
    feeder_ = std::jthread([this](const std::stop_token& stop) { Feed(stop); });
}

void Speaker::SetSuspended(bool suspended) { (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device_); }

void Speaker::Feed(const std::stop_token& stop) {
    alcSetThreadContext(context_);
    for (const unsigned buffer : buffers_) Fill(buffer);
    alSourceQueueBuffers(source_, kPieces, buffers_.data());
    while (!stop.stop_requested()) {
        ALint played = 0;
        alGetSourcei(source_, AL_BUFFERS_PROCESSED, &played);
        for (; played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source_, 1, &buffer);
            Fill(buffer);
            alSourceQueueBuffers(source_, 1, &buffer);
        }
        // Also after the machine was too busy to feed it in time.
        ALint state = 0;
        alGetSourcei(source_, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) alSourcePlay(source_);
        std::this_thread::sleep_for(kPoll);
    }
    alcSetThreadContext(nullptr);
}

void Speaker::Fill(unsigned buffer) {
    mix_(piece_);
    // OpenAL copies the data, so one piece serves all the buffers.
    alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, piece_.data(), static_cast<ALsizei>(piece_.size() * sizeof(float)),
                 rate_);
}
