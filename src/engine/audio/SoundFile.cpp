/*
 * Reads a sound through libsndfile and hands it out as 16-bit samples. The constructor opens the
 * file and fills in its format, `IsOpen` guards seeking, reading and the length, and the decoder's
 * own position carries from one `Read` to the next until `Seek` moves it.
 */
#include "engine/audio/SoundFile.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <limits>

struct SoundFile::Decoder {
    SF_INFO info{};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> file{nullptr, &sf_close};
};

SoundFile::SoundFile(const std::string& file) : decoder_(std::make_unique<Decoder>()) {
    decoder_->file.reset(sf_open(file.c_str(), SFM_READ, &decoder_->info));
}

SoundFile::~SoundFile() = default;

bool SoundFile::IsOpen() const { return decoder_->file && SampleRate() > 0 && (Channels() == 1 || Channels() == 2); }

int SoundFile::Channels() const { return decoder_->info.channels; }

int SoundFile::SampleRate() const { return decoder_->info.samplerate; }

float SoundFile::Seconds() const {
    return IsOpen() ? static_cast<float>(static_cast<double>(decoder_->info.frames) / SampleRate()) : 0.0f;
}

void SoundFile::Seek(float seconds) {
    if (!IsOpen()) return;
    const auto frame = static_cast<sf_count_t>(static_cast<double>(seconds) * SampleRate());
    sf_seek(decoder_->file.get(), std::clamp<sf_count_t>(frame, 0, decoder_->info.frames), SEEK_SET);
}

std::vector<int16_t> SoundFile::Read(float seconds) {
    if (!IsOpen()) return {};
    // Rounds up so that a short positive time still gives a frame: 0.0001 s at 44100 Hz is 4.41
    // frames, read as 5.
    const auto wanted = static_cast<sf_count_t>(std::ceil(static_cast<double>(seconds) * SampleRate()));
    std::vector<float> decoded(static_cast<size_t>(wanted * Channels()));
    const sf_count_t frames = sf_readf_float(decoder_->file.get(), decoded.data(), wanted);
    // The count is in frames and falls short at the end of the file, so the unread tail is cut
    // off.
    decoded.resize(static_cast<size_t>(frames * Channels()));

    // A lossy file may overshoot full scale, which a plain conversion would wrap into a click.
    std::vector<int16_t> samples(decoded.size());
    std::ranges::transform(decoded, samples.begin(), [](float sample) {
        // 1.5 becomes 32767 and -1.5 becomes -32767.
        return static_cast<int16_t>(std::clamp(sample, -1.0f, 1.0f) * std::numeric_limits<int16_t>::max());
    });
    return samples;
}
