#include "engine/render/device/Texture.h"

#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/WorkAhead.h"
#include "engine/render/device/ShrunkCopy.h"

namespace {

constexpr Pixel kStandIn{128, 128, 128, 128};
constexpr Pixel kWhitePixel{255, 255, 255, 255};
constexpr int kWhiteSide = 4;
constexpr float kSmallestSurveyedArea = 128 * 128;
constexpr int kStripHeight = 32;
/// Filtering reads this far beyond a patch.
constexpr int kFilterReach = 4;

/// The part of one strip of a region that is not clear; without width if there is none.
Texture::Patch SurveyStrip(const Bitmap& pixels, const Box& region, int top) {
    const glm::ivec2 min = region.min, max = region.max;
    const int bottom = std::min(top + kStripHeight, max.y);
    int left = max.x, right = min.x;
    bool solid = true;
    for (int y = std::max(top - kFilterReach, min.y); y < std::min(bottom + kFilterReach, max.y); ++y) {
        const Pixel* row = pixels.Row(y);
        for (int x = min.x; x < max.x; ++x) {
            solid &= row[x].a == UINT8_MAX;
            if (row[x].a == 0) continue;
            left = std::min(left, x - kFilterReach);
            right = std::max(right, x + 1 + kFilterReach);
        }
    }
    return {{Vec2(std::max(left, min.x), top), Vec2(std::min(right, max.x), bottom)}, solid};
}

bool Continues(const Texture::Patch& upper, const Texture::Patch& lower) {
    return upper.solid == lower.solid && upper.area.max.y == lower.area.min.y && upper.area.min.x == lower.area.min.x &&
           upper.area.max.x == lower.area.max.x;
}

std::vector<Texture::Patch> FindPatches(const Bitmap& pixels, const Box& region) {
    std::vector<Texture::Patch> patches;
    for (int top = RoundToInt(region.min.y); top < RoundToInt(region.max.y); top += kStripHeight) {
        const Texture::Patch strip = SurveyStrip(pixels, region, top);
        if (strip.area.Size().x <= 0) continue;
        if (!patches.empty() && Continues(patches.back(), strip)) {
            patches.back().area.max.y = strip.area.max.y;
        } else {
            patches.push_back(strip);
        }
    }
    return patches;
}

void SurveyInto(Texture::PatchMap& patches, const Bitmap& pixels, const std::vector<Box>& regions) {
    const Box whole{{0, 0}, {pixels.Width(), pixels.Height()}};
    for (const Box& region : regions) {
        if (whole.Contains(region.min) && whole.Contains(region.max)) {
            patches[{region.min.x, region.min.y}] = FindPatches(pixels, region);
        }
    }
}

/// Safe on any thread: it touches no texture.
Texture::Reading Read(const std::string& file, const std::vector<Box>& regions) {
    Texture::Reading reading{.pixels = Bitmap::Read(file)};
    if (reading.pixels) SurveyInto(reading.patches, *reading.pixels, regions);
    return reading;
}

}  // namespace

Texture::Texture(Source source) : source_(source) {
    static uint64_t lastId = 0;
    id_ = ++lastId;
}

Texture::~Texture() {
    if (isOnDevice_) DestroyedIds().push_back(id_);
}

std::vector<uint64_t> Texture::TakeDestroyedIds() { return std::exchange(DestroyedIds(), {}); }

std::vector<uint64_t>& Texture::DestroyedIds() {
    // Never destroyed: textures still go at the program's end.
    static auto* ids = new std::vector<uint64_t>;
    return *ids;
}

void Texture::ReadAhead(const std::shared_ptr<Texture>& texture, float scale, bool isStanding) {
    if (texture && texture->source_ == Source::File) AskedAhead().push_back({texture, scale, isStanding});
}

std::vector<Texture::Ahead> Texture::TakeAskedAhead() { return std::exchange(AskedAhead(), {}); }

std::vector<Texture::Ahead>& Texture::AskedAhead() {
    static auto* asked = new std::vector<Ahead>;
    return *asked;
}

std::shared_ptr<Texture> Texture::FromFile(std::string file) {
    auto texture = std::make_shared<Texture>(Source::File);
    texture->file_ = std::move(file);
    return texture;
}

std::shared_ptr<Texture> Texture::FromBitmap(Bitmap bitmap) {
    auto texture = std::make_shared<Texture>(Source::Memory);
    texture->pixels_ = bitmap.IsEmpty() ? Bitmap(1, 1) : std::move(bitmap);
    texture->size_ = {texture->pixels_.Width(), texture->pixels_.Height()};
    return texture;
}

std::shared_ptr<Texture> Texture::ForPasting(int width, int height) {
    std::shared_ptr<Texture> texture = FromBitmap(Bitmap(width, height));
    texture->isClearBeyondPasted_ = true;
    return texture;
}

std::shared_ptr<Texture> Texture::ForDrawing(int width, int height) {
    auto texture = std::make_shared<Texture>(Source::Drawn);
    texture->size_ = {std::max(width, 1), std::max(height, 1)};
    return texture;
}

Texture& Texture::White() {
    static const std::shared_ptr<Texture> white = FromBitmap(Bitmap(kWhiteSide, kWhiteSide, kWhitePixel));
    return *white;
}

Vec2 Texture::Size() {
    if (size_.x > 0) return size_;
    if (const std::optional<Bitmap::Size> head = Bitmap::ReadSize(file_)) {
        size_ = {head->width, head->height};
    } else {
        ReadFile();
    }
    return size_;
}

const Bitmap& Texture::Pixels() {
    if (source_ == Source::Drawn) Fail("a camera's picture has no pixels to read");
    if (isOnDeviceOnly_) Fail("the picture's pixels are on the device only");
    if (pixels_.IsEmpty()) ReadFile();
    return pixels_;
}

std::shared_ptr<WorkAhead::Piece> Texture::MakeDeviceCopy(float scale, int smallerVersions,
                                                          std::shared_ptr<DeviceCopy> into) {
    const glm::ivec2 size = Size(), shrunk = glm::ceil(Vec2(size) * scale);
    const size_t fullBytes = static_cast<size_t>(size.x) * size.y * sizeof(Pixel);
    const size_t madeBytes = CopyBytes(shrunk, smallerVersions);
    // Pixels that are already at hand are not read again; they go with the copy.
    auto held = std::make_shared<Bitmap>(std::exchange(pixels_, {}));
    return WorkAhead::Start(
        [into, held, file = file_, regions = unsurveyed_, scale, smallerVersions, madeBytes] {
            Reading reading;
            if (held->IsEmpty()) {
                reading = Read(file, regions);
            } else {
                SurveyInto(reading.patches, *held, regions);
                reading.pixels = std::move(*held);
            }
            DeviceCopy& copy = *into;
            copy.patches = std::move(reading.patches);
            copy.isStandIn = !reading.pixels;
            Bitmap pixels = copy.isStandIn ? Bitmap(1, 1, kStandIn) : std::move(*reading.pixels);
            reading = {};
            ShrunkCopy::Premultiply(pixels);
            if (scale < 1 && !copy.isStandIn) {
                pixels = ShrunkCopy::Make(pixels, glm::ceil(Vec2(pixels.Width(), pixels.Height()) * scale));
            }
            // The full size has gone.
            WorkAhead::Holds(madeBytes);
            copy.levels.push_back(std::move(pixels));
            for (int level = 0; level < smallerVersions; ++level) {
                const Bitmap& larger = copy.levels.back();
                copy.levels.push_back(
                    ShrunkCopy::Make(larger, glm::max(glm::ivec2(larger.Width(), larger.Height()) / 2, 1)));
            }
        },
        fullBytes + madeBytes);
}

size_t Texture::CopyBytes(glm::ivec2 size, int smallerVersions) {
    size_t bytes = 0;
    for (int level = 0; level <= smallerVersions; ++level, size = glm::max(size / 2, 1)) {
        bytes += static_cast<size_t>(size.x) * size.y * sizeof(Pixel);
    }
    return bytes;
}

void Texture::TakeSurvey(DeviceCopy& made) {
    patches_.merge(made.patches);
    std::erase_if(unsurveyed_, [&](const Box& region) { return patches_.contains({region.min.x, region.min.y}); });
    if (made.isStandIn) Warn();
}

void Texture::Paste(const Bitmap& piece, int x, int y) {
    pixels_.Paste(piece, x, y);
    const auto joined = [&](Rows rows) {
        return Rows{rows.end > 0 ? std::min(rows.first, y) : y, std::max(rows.end, y + piece.Height())};
    };
    changed_ = joined(changed_);
    pasted_ = joined(pasted_);
}

Texture::Rows Texture::TakeChangedRows() { return std::exchange(changed_, {}); }

void Texture::LetGoOfPixelsIfSealed() {
    if (!isSealed_ || source_ != Source::Memory || changed_.end > changed_.first) return;
    pixels_ = {};
    isOnDeviceOnly_ = true;
}

void Texture::Survey(const Box& region) {
    if (region.Area() >= kSmallestSurveyedArea) unsurveyed_.push_back(region);
}

const std::vector<Texture::Patch>* Texture::PatchesOf(const Box& region) {
    // A file is surveyed as its device copy is made, which its first draw begins.
    if (!unsurveyed_.empty() && !pixels_.IsEmpty()) SurveyInto(patches_, pixels_, std::exchange(unsurveyed_, {}));
    const auto found = patches_.find({region.min.x, region.min.y});
    return found == patches_.end() ? nullptr : &found->second;
}

void Texture::ReadFile() {
    if (pixels_.IsEmpty()) {
        Accept(Read(file_, std::exchange(unsurveyed_, {})));
    } else {
        SurveyInto(patches_, pixels_, std::exchange(unsurveyed_, {}));
    }
}

void Texture::Accept(Reading reading) {
    patches_.merge(reading.patches);
    if (!pixels_.IsEmpty()) return;
    if (!reading.pixels) Warn();
    pixels_ = reading.pixels ? std::move(*reading.pixels) : Bitmap(1, 1, kStandIn);
    size_ = {pixels_.Width(), pixels_.Height()};
}

void Texture::Warn() {
    if (!std::exchange(hasWarned_, true)) Log::Warning(Format("Cannot read the image {}", file_));
}
