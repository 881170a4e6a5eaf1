#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

class Sprite;

/// An advert's picture comes from outside, so it is judged by its length and its head before it is decoded, and it
/// is decoded and shrunk to the size that the button shows on the picture threads: no picture holds up a frame.
namespace AdPicture {

constexpr size_t kMostBytes = size_t{4} << 20;
constexpr int kMostSide = 2048;
/// The button is at most 150 screen units across; this leaves room for a window up to 1.7 times the screen's size.
constexpr int kShownSide = 256;

/// Empty when the bytes may be decoded; else why not.
std::string Refusal(std::string_view bytes);

struct Outcome {
    /// None when the picture was refused or could not be read.
    Ref<Sprite> sprite;
    std::string refusal;
    /// The picture at the size it is shown, as a PNG, to keep in the cache: for every download, and for a cached file
    /// only when that was larger. Else empty.
    std::string cacheFile;
};
using Callback = std::function<void(const Outcome&)>;

/// Decodes downloaded bytes; a refusal is logged with `address`.
Routine FromBytes(std::string address, std::string bytes, Callback callback);
/// Reads a file of the picture cache, which may have been written from a larger picture by an older version.
Routine FromFile(std::filesystem::path file, Callback callback);

}  // namespace AdPicture
