#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// Decodes one sound file, a piece at a time. A file that cannot be read is simply empty.
class SoundFile {
public:
    explicit SoundFile(const std::string& file);
    ~SoundFile();

    /// True for a readable mono or stereo file.
    bool IsOpen() const;
    int Channels() const;
    int SampleRate() const;
    float Seconds() const;

    void Seek(float seconds);
    /// The next `seconds` of interleaved samples; fewer at the end of the file.
    std::vector<int16_t> Read(float seconds);

private:
    struct Decoder;
    std::unique_ptr<Decoder> decoder_;
};
