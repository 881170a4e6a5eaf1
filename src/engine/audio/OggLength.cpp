#include "engine/audio/OggLength.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kCapture = "OggS";
constexpr std::string_view kIdentification = "\x01vorbis";
constexpr size_t kPageHeader = 27;
constexpr size_t kGranuleAt = 6;
constexpr size_t kSegmentCountAt = 26;
constexpr size_t kChannelsAt = 11;
constexpr size_t kRateAt = 12;
// A page holds at most 255 segments of 255 bytes.
constexpr size_t kLongestPage = kPageHeader + 255 + 255 * 255;

uint64_t LittleEndian(std::string_view bytes, size_t at, size_t count) {
    uint64_t value = 0;
    for (size_t i = count; i-- > 0;) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

/// The length of the page that starts at `at`, or 0 when none does.
size_t PageLength(std::string_view bytes, size_t at) {
    if (bytes.substr(at, kCapture.size()) != kCapture || bytes.size() < at + kPageHeader) return 0;
    const size_t segments = static_cast<uint8_t>(bytes[at + kSegmentCountAt]);
    if (bytes.size() < at + kPageHeader + segments) return 0;
    size_t length = kPageHeader + segments;
    for (size_t i = 0; i < segments; ++i) length += static_cast<uint8_t>(bytes[at + kPageHeader + i]);
    return length;
}

std::string ReadAt(std::ifstream& in, std::streamoff from, size_t count) {
    std::string bytes(count, '\0');
    in.clear();  // A short file leaves the stream at its end after the first read.
    in.seekg(from);
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

}  // namespace

std::optional<float> OggVorbisSeconds(const std::string& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();

    // The first page holds the identification header alone.
    const std::string first = ReadAt(in, 0, kLongestPage);
    if (PageLength(first, 0) == 0) return std::nullopt;
    const std::string_view header =
        std::string_view(first).substr(kPageHeader + static_cast<uint8_t>(first[kSegmentCountAt]));
    if (!header.starts_with(kIdentification) || header.size() < kRateAt + 4) return std::nullopt;
    const auto channels = static_cast<uint8_t>(header[kChannelsAt]);
    const uint64_t rate = LittleEndian(header, kRateAt, 4);
    if ((channels != 1 && channels != 2) || rate == 0) return std::nullopt;

    // The last page, which ends the file, gives the number of the last sample.
    const std::streamoff from = std::max<std::streamoff>(0, size - static_cast<std::streamoff>(kLongestPage));
    const std::string last = ReadAt(in, from, kLongestPage);
    for (size_t at = last.rfind(kCapture); at != std::string::npos;
         at = at ? last.rfind(kCapture, at - 1) : std::string::npos) {
        if (PageLength(last, at) != last.size() - at) continue;
        const uint64_t frames = LittleEndian(last, at + kGranuleAt, 8);
        if (frames == ~uint64_t{0}) return std::nullopt;
        return static_cast<float>(static_cast<double>(frames) / static_cast<double>(rate));
    }
    return std::nullopt;
}
