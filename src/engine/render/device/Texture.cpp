#include "engine/render/device/Texture.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/WorkAhead.h"
#include "engine/render/device/ShrunkCopy.h"

namespace {

constexpr Pixel kStandIn{128, 128, 128, 128};
constexpr Pixel kWhitePixel{255, 255, 255, 255};
/// Not a power of two, as the atlases are not: a software driver compiles its shaders anew for textures whose sides
/// are powers of two, so drawn plain or blended it shares theirs.
constexpr int kWhiteSide = 3;
constexpr float kSmallestSurveyedArea = 128 * 128;
constexpr int kStripHeight = 32;
/// Filtering reads this far beyond a patch.
constexpr int kFilterReach = 4;

/// The rows of a region that its strip from `top` reads: [first, end).
Texture::Rows StripRows(const Box& region, int top) {
    const glm::ivec2 min = region.min, max = region.max;
    const int bottom = std::min(top + kStripHeight, max.y);
    return {std::max(top - kFilterReach, min.y), std::min(bottom + kFilterReach, max.y)};
}

/// The part of one strip of a region that is not clear; without width if there is none. `rowAt` gives a row of the
/// picture.
template <typename RowAt>
Texture::Patch SurveyStrip(const RowAt& rowAt, const Box& region, int top) {
    const glm::ivec2 min = region.min, max = region.max;
    const int bottom = std::min(top + kStripHeight, max.y);
    int left = max.x, right = min.x;
    bool solid = true;
    const Texture::Rows rows = StripRows(region, top);
    for (int y = rows.first; y < rows.end; ++y) {
        const Pixel* row = rowAt(y);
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

void AddStrip(std::vector<Texture::Patch>& patches, const Texture::Patch& strip) {
    if (strip.area.Size().x <= 0) return;
    if (!patches.empty() && Continues(patches.back(), strip)) {
        patches.back().area.max.y = strip.area.max.y;
    } else {
        patches.push_back(strip);
    }
}

std::vector<Texture::Patch> FindPatches(const Bitmap& pixels, const Box& region) {
    std::vector<Texture::Patch> patches;
    for (int top = RoundToInt(region.min.y); top < RoundToInt(region.max.y); top += kStripHeight) {
        AddStrip(patches, SurveyStrip([&](int y) { return pixels.Row(y); }, region, top));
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

/// The survey of regions from the rows of a picture as they come, top first, keeping only the few that a strip reads.
class RowSurvey {
public:
    RowSurvey(glm::ivec2 size, const std::vector<Box>& regions) : width_(size.x) {
        const Box whole{{0, 0}, size};
        for (const Box& region : regions) {
            if (!whole.Contains(region.min) || !whole.Contains(region.max)) continue;
            patches_[{region.min.x, region.min.y}];
            for (int top = RoundToInt(region.min.y); top < RoundToInt(region.max.y); top += kStripHeight) {
                strips_.push_back({region, top, std::max(StripRows(region, top).end - 1, 0)});
            }
        }
        // In the order their last rows come; a region's own strips keep theirs.
        std::ranges::stable_sort(strips_, {}, &Strip::lastRow);
        window_.resize(static_cast<size_t>(width_) * kWindowRows);
    }

    void Add(const Pixel* row) {
        const int y = rowsIn_++;
        std::copy_n(row, width_, &window_[static_cast<size_t>(y % kWindowRows) * width_]);
        const auto rowAt = [&](int at) { return &window_[static_cast<size_t>(at % kWindowRows) * width_]; };
        for (; next_ < strips_.size() && strips_[next_].lastRow <= y; ++next_) {
            const Strip& strip = strips_[next_];
            AddStrip(patches_[{strip.region.min.x, strip.region.min.y}], SurveyStrip(rowAt, strip.region, strip.top));
        }
    }

    Texture::PatchMap Take() { return std::move(patches_); }
    int Width() const { return width_; }

private:
    /// A strip reads at most this many rows.
    static constexpr int kWindowRows = kStripHeight + 2 * kFilterReach;
    struct Strip {
        Box region;
        int top = 0;
        int lastRow = 0;
    };
    int width_;
    std::vector<Strip> strips_;
    size_t next_ = 0;
    std::vector<Pixel> window_;
    int rowsIn_ = 0;
    Texture::PatchMap patches_;
};

/// A file's copy shrunk to `scale` and premultiplied, with the survey of `regions`, read a row at a time so that the
/// picture is never held at its full size. None where the file cannot be read so.
std::optional<Bitmap> ReadShrunk(const std::string& file, const std::vector<Box>& regions, float scale,
                                 Texture::PatchMap& patches) {
    std::optional<ShrunkCopy::Shrinker> shrinker;
    std::optional<RowSurvey> survey;
    const bool isRead = Bitmap::ReadRows(
        file,
        [&](int width, int height) {
            const glm::ivec2 size(width, height);
            survey.emplace(size, regions);
            shrinker.emplace(size, glm::ivec2(glm::ceil(Vec2(size) * scale)));
        },
        [&](Pixel* row) {
            survey->Add(row);
            ShrunkCopy::Premultiply({row, static_cast<size_t>(survey->Width())}, row);
            shrinker->Add(row);
        });
    if (!isRead) return std::nullopt;
    patches = survey->Take();
    return shrinker->Take();
}

/// Each at half the size of the one before.
void AddSmallerVersions(std::vector<Bitmap>& levels, int smallerVersions) {
    for (int level = 0; level < smallerVersions; ++level) {
        const Bitmap& larger = levels.back();
        levels.push_back(ShrunkCopy::Make(larger, glm::max(glm::ivec2(larger.Width(), larger.Height()) / 2, 1)));
    }
}

/// A strip of a picture read at its full size is at least this large, so that the allocator hands each back as soon as
/// it has gone up rather than keeping it in the heap of the thread that read it.
constexpr size_t kStripBytes = size_t{1} << 20;

/// A file's copy at its full size, premultiplied, handed over in strips as it is read, with its smaller versions
/// and the survey of `regions`. False where the file cannot be read so; the strips handed over are then dropped.
bool ReadInStrips(const std::string& file, const std::vector<Box>& regions, int smallerVersions,
                  Texture::DeviceCopy& copy) {
    std::optional<RowSurvey> survey;
    std::optional<ShrunkCopy::Shrinker> half;
    glm::ivec2 size(0);
    Bitmap strip;
    int row = 0, stripRows = 1;
    const bool isRead = Bitmap::ReadRows(
        file,
        [&](int width, int height) {
            size = {width, height};
            survey.emplace(size, regions);
            if (smallerVersions > 0) half.emplace(size, glm::max(size / 2, 1));
            const size_t rowBytes = static_cast<size_t>(std::max(width, 1)) * sizeof(Pixel);
            stripRows = static_cast<int>((kStripBytes + rowBytes - 1) / rowBytes);
        },
        [&](Pixel* pixels) {
            survey->Add(pixels);
            ShrunkCopy::Premultiply({pixels, static_cast<size_t>(size.x)}, pixels);
            if (half) half->Add(pixels);
            if (row % stripRows == 0) strip = Bitmap(size.x, std::min(stripRows, size.y - row));
            std::copy_n(pixels, size.x, strip.Row(row % stripRows));
            if (++row % stripRows == 0 || row == size.y) copy.AddStrip(std::exchange(strip, {}));
        });
    if (!isRead) {
        copy.DropStrips();
        return false;
    }
    copy.patches = survey->Take();
    copy.levels.emplace_back();
    if (half) {
        copy.levels.push_back(half->Take());
        AddSmallerVersions(copy.levels, smallerVersions - 1);
    }
    return true;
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

void Texture::MakeAhead(const std::shared_ptr<Texture>& texture, float scale) {
    if (texture && texture->source_ == Source::File && texture->isOnDevice_) {
        AskedAhead().push_back({.texture = texture, .scale = scale, .hasSmallerVersions = true});
    }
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

std::shared_ptr<Texture> Texture::ForCoverage(int width, int height) {
    std::shared_ptr<Texture> texture = ForPasting(width, height);
    texture->isCoverageOnly_ = true;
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
    into->isInStrips = held->IsEmpty() && scale >= 1;
    return WorkAhead::Start(
        [into, held, file = file_, regions = unsurveyed_, scale, smallerVersions, madeBytes] {
            DeviceCopy& copy = *into;
            if (copy.isInStrips) {
                if (ReadInStrips(file, regions, smallerVersions, copy)) {
                    WorkAhead::Holds(madeBytes);
                    return;
                }
                copy.hasFallenBack = true;
            }
            // A copy smaller than the picture is shrunk as the file is read.
            if (held->IsEmpty() && scale < 1) {
                if (std::optional<Bitmap> shrunk = ReadShrunk(file, regions, scale, copy.patches)) {
                    WorkAhead::Holds(madeBytes);
                    copy.levels.push_back(std::move(*shrunk));
                    AddSmallerVersions(copy.levels, smallerVersions);
                    return;
                }
            }
            Reading reading;
            if (held->IsEmpty()) {
                reading = Read(file, regions);
            } else {
                SurveyInto(reading.patches, *held, regions);
                reading.pixels = std::move(*held);
            }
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
            AddSmallerVersions(copy.levels, smallerVersions);
        },
        fullBytes + madeBytes);
}

void Texture::DeviceCopy::AddStrip(Bitmap strip) {
    const std::scoped_lock lock(mutex_);
    if (!isLetGo_) strips_.push_back(std::move(strip));
}

std::optional<Bitmap> Texture::DeviceCopy::TakeStrip() {
    const std::scoped_lock lock(mutex_);
    if (strips_.empty()) return std::nullopt;
    Bitmap strip = std::move(strips_.front());
    strips_.pop_front();
    return strip;
}

void Texture::DeviceCopy::DropStrips() {
    const std::scoped_lock lock(mutex_);
    strips_.clear();
}

void Texture::DeviceCopy::LetGo() {
    const std::scoped_lock lock(mutex_);
    isLetGo_ = true;
    strips_.clear();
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
