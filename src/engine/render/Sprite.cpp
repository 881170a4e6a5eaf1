/*
 * Finds sprites by path in a table baked into atlas pages, and makes others from images at run
 * time. The table is read on the first lookup and dropped when the resource caches are, after
 * which the next lookup reads it again. Sheets are stored in the same table as numbered frames,
 * which Load and LoadSheet try when the plain path is not there.
 */
#include "engine/render/Sprite.h"

#include <deque>
#include <optional>

#include "engine/core/Files.h"
#include "engine/render/device/Texture.h"
#include "engine/scene/FieldValue.h"
#include "engine/scene/Resources.h"

namespace {

using SpriteTable = std::map<std::string, Sprite, std::less<>>;

Vec2 PairAt(const Json& numbers, int first = 0) { return {numbers[first].ToFloat(), numbers[first + 1].ToFloat()}; }

Sprite::Shape ReadShape(const Json& entry) {
    // The file gives a corner and a size, the region two corners: 10, 20, 30, 40 becomes (10, 20)
    // to (40, 60).
    const Vec2 corner = PairAt(entry["rect"]);
    return {.region = {corner, corner + PairAt(entry["rect"], 2)},
            .size = PairAt(entry["size"]),
            .pivot = PairAt(entry["pivot"]),
            .unitsPerWorldUnit = entry["units"].ToFloat(),
            .border = {PairAt(entry["border"]), PairAt(entry["border"], 2)},
            .soft = entry.Get("soft", false).ToBool()};
}

SpriteTable ReadBakedSprites() {
    const std::string folder = Resources::BakedFolder() + "/";
    const std::string file = folder + "sprites.json";
    std::map<std::string, std::shared_ptr<Texture>> pages;
    SpriteTable sprites;
    // Without the file the table is simply empty, and lookups find nothing.
    for (const auto& [path, entry] : Json::Parse(ReadFile(file).value_or("{}"), file).Members()) {
        const std::string pageFile = folder + entry["page"].ToString();
        // Sprites on one page share its texture, which is loaded for the first of them.
        std::shared_ptr<Texture>& page = pages[pageFile];
        if (!page) page = Texture::FromFile(pageFile);
        page->Survey(sprites.try_emplace(path, path, page, ReadShape(entry)).first->second.Region());
    }
    return sprites;
}

// The optional tells a table not yet read from one that was read and is empty.
std::optional<SpriteTable>& BakedSprites() {
    static std::optional<SpriteTable> sprites;
    return sprites;
}
// Exists for its initialiser, which registers the reset at start-up.
[[maybe_unused]] const bool kSpritesCached = Resources::AddCache([] { BakedSprites().reset(); });

Ref<Sprite> FindBaked(std::string_view path) {
    std::optional<SpriteTable>& sprites = BakedSprites();
    if (!sprites) sprites = ReadBakedSprites();
    const auto found = sprites->find(path);
    // Points into the map, whose entries stay in place while the table lives; a reset destroys
    // them.
    return found == sprites->end() ? nullptr : &found->second;
}

// Frame 2 of "walk" is stored as "walk#2".
Ref<Sprite> FindFrame(std::string_view path, size_t index) { return FindBaked(Format("{}#{}", path, index)); }

}  // namespace

void Sprite::ReadAhead() const { Texture::ReadAhead(texture_); }

void Sprite::ReadAhead(float scale, bool isStanding) const { Texture::ReadAhead(texture_, scale, isStanding); }

void Sprite::MakeAhead(float scale) const { Texture::MakeAhead(texture_, scale); }

Sprite::Sprite(std::string path, std::shared_ptr<Texture> texture, const Shape& shape)
    : path_(std::move(path)), texture_(std::move(texture)), shape_(shape) {}

Ref<Sprite> Sprite::Load(std::string_view path) {
    const Ref<Sprite> sprite = FindBaked(path);
    // For a sheet this is its first frame; a path that is neither gives null.
    return sprite ? sprite : FindFrame(path, 0);
}

std::vector<Ref<Sprite>> Sprite::LoadSheet(std::string_view path) {
    // A single sprite counts as a sheet of one frame.
    if (const Ref<Sprite> single = FindBaked(path)) return {single};
    // Counts up from 0 until a frame is missing, so a gap in the numbers ends the sheet there. An
    // unknown path gives an empty list.
    std::vector<Ref<Sprite>> frames;
    while (const Ref<Sprite> frame = FindFrame(path, frames.size())) frames.push_back(frame);
    return frames;
}

Ref<Sprite> Sprite::FromBytes(std::string_view imageFile) {
    std::optional<Bitmap> bitmap = Bitmap::Decode(imageFile);
    // Bytes that do not decode as an image give null.
    return bitmap ? FromBitmap(std::move(*bitmap)) : nullptr;
}

Ref<Sprite> Sprite::FromBitmap(Bitmap bitmap) {
    // Keeps the sprites until exit, since nothing removes them: each call adds one for good. A
    // deque does not move its elements when it grows at the end, so earlier pointers hold.
    static std::deque<Sprite> made;
    const std::shared_ptr<Texture> texture = Texture::FromBitmap(std::move(bitmap));
    return &made.emplace_back("", texture, Shape{{{0, 0}, texture->Size()}, texture->Size()});
}

std::string Sprite::EncodePng() const {
    const glm::ivec2 corner = Region().min, size = Region().Size();
    // Cuts the sprite's own region out of the texture, which may be a page shared with others.
    return texture_->Pixels().Crop(corner.x, corner.y, size.x, size.y).EncodePng();
}

Ref<Sprite> SpriteSheet::Frame(int index, bool loop) const {
    if (frames.empty()) return nullptr;
    const int count = static_cast<int>(frames.size());
    // The second remainder handles negative indices: with 4 frames, -1 gives -1, then 3, the last
    // frame. Without looping, indices beyond either end stay on the end frame.
    return frames[loop ? (index % count + count) % count : Clamp(index, 0, count - 1)];
}

void ReadField(SpriteSheet& field, const FieldValue& value) {
    // Emptied first, so that a null value clears the sheet instead of keeping the old frames.
    field = {};
    if (value.json.IsNull()) return;
    field.frames = Sprite::LoadSheet(value.json.ToString());
    if (field.IsEmpty()) value.json.Reject("no such sheet: " + value.json.ToString());
}
