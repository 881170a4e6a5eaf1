/*
 * Plays one sound through an OpenAL source, either from a shared whole buffer or from a queue of
 * short pieces read from a file. A streamed voice lives on Update: each call lets Feed drop the
 * played pieces and add at most one new one. HasEnded tells the owner when nothing more will come.
 */
#include "engine/audio/DeviceVoice.h"

#include <AL/al.h>

#include "engine/audio/SoundFile.h"

namespace {

// One piece is decoded a frame, and the queue is long enough to ride out a scene load.
constexpr float kPieceSeconds = 0.25f;
// Eight pieces of 0.25 seconds hold two seconds of sound at normal pitch.
constexpr size_t kQueuedPieces = 8;

}  // namespace

SampleBuffer::SampleBuffer(const std::vector<int16_t>& samples, const SoundFile& format) {
    alGenBuffers(1, &handle_);
    alBufferData(handle_, format.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), format.SampleRate());
}

SampleBuffer::~SampleBuffer() { alDeleteBuffers(1, &handle_); }

DeviceVoice::DeviceVoice(const SampleBuffer& whole, float fromSeconds, const AudioDevice::VoiceSettings& settings) {
    alGenSources(1, &handle_);
    Apply(settings);
    alSourcei(handle_, AL_BUFFER, static_cast<ALint>(whole.Handle()));
    alSourcef(handle_, AL_SEC_OFFSET, fromSeconds);
    alSourcePlay(handle_);
}

DeviceVoice::DeviceVoice(std::unique_ptr<SoundFile> stream, float fromSeconds,
                         const AudioDevice::VoiceSettings& settings)
    : stream_(std::move(stream)) {
    alGenSources(1, &handle_);
    Apply(settings);
    stream_->Seek(fromSeconds);
    Feed();
}

DeviceVoice::~DeviceVoice() {
    // This runs before the members are destroyed, so the source lets go of the queued buffers
    // before they are deleted.
    alSourceStop(handle_);
    alDeleteSources(1, &handle_);
}

void DeviceVoice::Update(const AudioDevice::VoiceSettings& settings) {
    if (settings != settings_) Apply(settings);
    if (stream_) Feed();
}

// A stream that fell silent with more of its file to read has not ended, as the next Feed starts
// it again.
bool DeviceVoice::HasEnded() const { return (!stream_ || streamEnded_) && !IsSounding(); }

void DeviceVoice::Apply(const AudioDevice::VoiceSettings& settings) {
    settings_ = settings;
    alSourcef(handle_, AL_GAIN, settings.gain);
    alSourcef(handle_, AL_PITCH, settings.pitch);
    // A stream loops by rereading its file in Feed; a looping source would repeat the queued
    // pieces instead.
    alSourcei(handle_, AL_LOOPING, settings.loop && !stream_);
}

void DeviceVoice::Feed() {
    // Read before the queue is drained, so that a voice that runs dry in between does not replay old pieces.
    const bool ranDry = !IsSounding();
    ALint played = 0;
    alGetSourcei(handle_, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0 && !queue_.empty(); --played) {
        ALuint finished = 0;
        // The source returns its oldest buffer, which is the front of the queue. It is unqueued
        // before the erase, since a buffer still in use cannot be deleted.
        alSourceUnqueueBuffers(handle_, 1, &finished);
        queue_.erase(queue_.begin());
    }
    if (queue_.size() >= kQueuedPieces) return;

    std::vector<int16_t> samples = stream_->Read(kPieceSeconds);
    if (samples.empty() && settings_.loop) {
        stream_->Seek(0);
        samples = stream_->Read(kPieceSeconds);
    }
    // Also true for a looping voice whose file yields nothing even from its start.
    streamEnded_ = samples.empty();
    if (streamEnded_) return;

    const ALuint piece = queue_.emplace_back(std::make_unique<SampleBuffer>(samples, *stream_))->Handle();
    alSourceQueueBuffers(handle_, 1, &piece);
    // This starts a new voice too, whose source is not yet playing at its first piece.
    if (ranDry) alSourcePlay(handle_);
}

bool DeviceVoice::IsSounding() const {
    ALint state = 0;
    alGetSourcei(handle_, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}
