/*
 * Checks the header of a SQLite write-ahead log held in memory, and tries to repair one with a
 * single wrong byte. Checksums form a chain: the header's sum is the starting value for the first
 * frame's, so that frame can confirm a repaired header. Sizes are tested before fields are read,
 * as the field readers do no bounds checks.
 */
#include "engine/storage/StoreLog.h"

#include <cstdint>

namespace StoreLog {

namespace {

constexpr uint32_t kLittleEndianMagic = 0x377f0682, kBigEndianMagic = 0x377f0683;
constexpr uint32_t kFormatVersion = 3007000;
constexpr uint32_t kSmallestPage = 512, kLargestPage = 65536;
constexpr size_t kFrameHeadSize = 24;
/// The part of a header or of a frame's head that its checksum covers.
constexpr size_t kSummedHeadSize = 8;

uint32_t Word(std::string_view bytes, size_t at, bool isBigEndian) {
    // Goes through `unsigned char` because a plain `char` from 0x80 up may be negative and would
    // spread its sign over the upper bits.
    const auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
    return isBigEndian ? byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3)
                       : byte(3) << 24 | byte(2) << 16 | byte(1) << 8 | byte(0);
}

// Every field is written big-endian; only the checksums read the bytes in the order that the magic names.
uint32_t Field(std::string_view bytes, size_t at) { return Word(bytes, at, true); }

struct Sum {
    uint32_t first = 0, second = 0;
    bool operator==(const Sum&) const = default;
};

// `second` uses the `first` just updated, so the two lines cannot be swapped. From zero, the words
// 1 and 2 give {1, 3}; the same words again give {5, 10}. Overflow wraps, as the format expects.
Sum Checksum(std::string_view bytes, bool isBigEndian, Sum sum) {
    for (size_t at = 0; at + 8 <= bytes.size(); at += 8) {
        sum.first += Word(bytes, at, isBigEndian) + sum.second;
        sum.second += Word(bytes, at + 4, isBigEndian) + sum.first;
    }
    return sum;
}

Sum StoredSum(std::string_view bytes, size_t at) { return {Field(bytes, at), Field(bytes, at + 4)}; }

bool IsBigEndian(std::string_view header) { return Field(header, 0) == kBigEndianMagic; }

uint32_t PageSize(std::string_view header) { return Field(header, 8); }

// Needs a header already found sound, which bounds the page size. With pages of 4096 bytes, the
// log must hold at least 32 + 24 + 4096 = 4152.
bool FirstFrameFollows(std::string_view header, std::string_view log) {
    const size_t pageSize = PageSize(header);
    if (log.size() < kHeaderSize + kFrameHeadSize + pageSize) return false;
    const std::string_view head = log.substr(kHeaderSize, kFrameHeadSize);
    const bool isSalted = head.substr(8, 8) == header.substr(16, 8);
    Sum sum = Checksum(head.substr(0, kSummedHeadSize), IsBigEndian(header), StoredSum(header, 24));
    sum = Checksum(log.substr(kHeaderSize + kFrameHeadSize, pageSize), IsBigEndian(header), sum);
    return isSalted && sum == StoredSum(head, 16);
}

}  // namespace

bool IsHeaderSound(std::string_view log) {
    if (log.size() < kHeaderSize) return false;
    const uint32_t magic = Field(log, 0), pageSize = PageSize(log);
    // A power of two shares no bit with the number below it: 4096 & 4095 is 0.
    const bool isPage = pageSize >= kSmallestPage && pageSize <= kLargestPage && (pageSize & (pageSize - 1)) == 0;
    return (magic == kLittleEndianMagic || magic == kBigEndianMagic) && Field(log, 4) == kFormatVersion && isPage &&
           Checksum(log.substr(0, kHeaderSize - 8), IsBigEndian(log), {}) == StoredSum(log, 24);
}

bool HidesFrames(std::string_view log) { return log.size() > kHeaderSize && !IsHeaderSound(log); }

std::optional<std::string> MendedHeader(std::string_view log) {
    if (log.size() < kHeaderSize) return std::nullopt;
    std::string header(log.substr(0, kHeaderSize));
    for (char& byte : header) {
        const char given = byte;
        for (int value = 0; value < 256; ++value) {
            byte = static_cast<char>(value);
            // A changed checksum byte could make a header with a wrong field look sound, so the
            // first frame must agree too. The cheap test runs first, as up to 32 × 255 = 8160
            // headers are tried.
            if (byte != given && IsHeaderSound(header) && FirstFrameFollows(header, log)) return header;
        }
        // Put back before the next byte is tried, so that candidates differ from the log in one
        // byte.
        byte = given;
    }
    return std::nullopt;
}

}  // namespace StoreLog
