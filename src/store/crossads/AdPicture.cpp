#include "store/crossads/AdPicture.h"

#include <algorithm>
#include <optional>

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/WorkAhead.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/render/device/ShrunkCopy.h"
#include "store/crossads/CrossAdsDebug.h"

namespace {

/// What the picture threads make; a picture is handed back only when it was taken.
struct Made {
    std::optional<Bitmap> picture;
    std::string refusal;
    std::string cacheFile;
};

uint8_t Straight(uint8_t channel, uint8_t alpha) {
    return static_cast<uint8_t>(std::min(255, (channel * 255 + alpha / 2) / alpha));
}

/// Averaged through premultiplied alpha, so that clear pixels lend no colour to their neighbours.
Bitmap FitInShownSide(Bitmap picture) {
    const float scale =
        static_cast<float>(AdPicture::kShownSide) / static_cast<float>(std::max(picture.Width(), picture.Height()));
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(Vec2(picture.Width(), picture.Height()) * scale)), 1);
    ShrunkCopy::Premultiply(picture);
    Bitmap shrunk = ShrunkCopy::Make(picture, size);
    for (Pixel& pixel : shrunk.All()) {
        if (pixel.a > 0)
            pixel = {Straight(pixel.r, pixel.a), Straight(pixel.g, pixel.a), Straight(pixel.b, pixel.a), pixel.a};
    }
    return shrunk;
}

/// A file for the cache is made for every download, but for a cached picture only when it was larger than shown.
Made Make(const std::string& bytes, bool isDownload) {
    Made made{.refusal = AdPicture::Refusal(bytes)};
    if (!made.refusal.empty()) return made;
    made.picture = Bitmap::Decode(bytes);
    if (!made.picture) {
        made.refusal = "it is no picture that can be read";
        return made;
    }
    const bool isLarger = std::max(made.picture->Width(), made.picture->Height()) > AdPicture::kShownSide;
    if (isLarger) made.picture = FitInShownSide(std::move(*made.picture));
    if (isLarger || isDownload) made.cacheFile = made.picture->EncodePng();
    return made;
}

void Report(const std::string& source, const AdPicture::Outcome& outcome) {
    if (outcome.refusal.empty()) return;
    const std::string line = Format("Refused the advert picture {}: {}", source, outcome.refusal);
    Log::Warning(line);
    CrossAdsDebug::LogMessage(line);
}

void Collect(WorkAhead::Piece& piece, Made& made) {
    try {
        piece.Collect();
    } catch (const std::exception& error) {
        made = {.refusal = error.what()};
    }
}

size_t DecodedBytes(int width, int height) { return static_cast<size_t>(width) * height * sizeof(Pixel); }

/// `decodedBytes` is what the picture takes while it is decoded, before it is shrunk. Nothing is done for one that
/// is `refused` already.
Routine Prepare(std::string source, std::function<Made()> work, size_t decodedBytes, AdPicture::Callback callback,
                std::string refused = {}) {
    auto made = std::make_shared<Made>(Made{.refusal = std::move(refused)});
    if (made->refusal.empty()) {
        const std::shared_ptr<WorkAhead::Piece> piece =
            WorkAhead::Start([made, work = std::move(work)] { *made = work(); }, decodedBytes);
        const std::function<bool()> isDone = [piece] { return piece->IsDone(); };
        co_await Wait::Until(isDone);
        Collect(*piece, *made);
    }
    AdPicture::Outcome outcome{.refusal = made->refusal, .cacheFile = std::move(made->cacheFile)};
    if (made->picture) outcome.sprite = Sprite::FromBitmap(std::move(*made->picture));
    Report(source, outcome);
    callback(outcome);
}

}  // namespace

std::string AdPicture::Refusal(std::string_view bytes) {
    if (bytes.size() > kMostBytes) return Format("its {} bytes are more than {}", bytes.size(), kMostBytes);
    const std::optional<Bitmap::Size> size = Bitmap::SizeOf(bytes);
    if (!size) return "it is neither a PNG nor a JPEG";
    if (size->width > kMostSide || size->height > kMostSide) {
        return Format("its head gives {} by {} pixels, more than {} a side", size->width, size->height, kMostSide);
    }
    return {};
}

Routine AdPicture::FromBytes(std::string address, std::string bytes, Callback callback) {
    // Refused here already, the bytes need not go to another thread.
    std::string refusal = Refusal(bytes);
    const Bitmap::Size size = refusal.empty() ? Bitmap::SizeOf(bytes).value() : Bitmap::Size{};
    return Prepare(
        std::move(address), [bytes = std::move(bytes)] { return Make(bytes, true); },
        DecodedBytes(size.width, size.height), std::move(callback), std::move(refusal));
}

Routine AdPicture::FromFile(std::filesystem::path file, Callback callback) {
    return Prepare(
        file.string(),
        [file] {
            std::error_code failure;
            const uintmax_t length = std::filesystem::file_size(file, failure);
            if (failure) return Made{.refusal = "its file cannot be read"};
            if (length > kMostBytes)
                return Made{.refusal = Format("its file of {} bytes is more than {}", length, kMostBytes)};
            const std::optional<std::string> bytes = ReadFile(file.string());
            return bytes ? Make(*bytes, false) : Made{.refusal = "its file cannot be read"};
        },
        // The cache holds pictures at the size they are shown.
        DecodedBytes(kShownSide, kShownSide), std::move(callback));
}
