#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The write-ahead log beside a store file, as SQLite lays it out: a header, then frames of a head and one page each.
/// SQLite passes over a log whose header fails its checksum without a word, and with it every write since the file
/// was last consolidated; these read the header the same way, so that such a log is noticed before SQLite opens it.
namespace StoreLog {

constexpr size_t kHeaderSize = 32;

/// Whether SQLite would take `log`'s header, and so read the frames behind it.
bool IsHeaderSound(std::string_view log);

/// Whether a header that SQLite passes over hides frames behind it; a shorter log holds no write to lose.
bool HidesFrames(std::string_view log);

/// The header with one byte changed, if that makes it sound and the first frame follows from it; else none.
std::optional<std::string> MendedHeader(std::string_view log);

}  // namespace StoreLog
