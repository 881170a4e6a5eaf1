/*
 * Measures and rasterises characters with FreeType, from two font files opened once and kept until
 * exit. Each lookup first picks the face that has the character, then asks that face for its
 * advance or its shape. Advances are cached per character as fractions of the font size, while
 * Rasterise does its work anew on each call and sets the pixel size on the shared face.
 */
#include "engine/render/Font.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

namespace {

constexpr const char* kBodyFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr const char* kTitleFile = "/usr/share/fonts/truetype/smiley-sans/SmileySans-Oblique.ttf";
constexpr float kUnitsPerPixel = 64;

FT_Library Library() {
    static const FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) Fail("cannot start the font library");
        return made;
    }();
    return library;
}

void Grow(FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(Library(), &stroker) != 0) return;
    // The stroker takes its radius in 64ths of a pixel, so 2 pixels become 128. Round joins keep
    // sharp corners from growing spikes.
    FT_Stroker_Set(stroker, RoundToInt(pixels * kUnitsPerPixel), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                   0);
    // Keeps the outer border only, which is the filled shape grown on all sides, and frees the
    // glyph it replaces. On failure the glyph stays as it was and is drawn without growth.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

Font::Glyph ToGlyph(const FT_BitmapGlyphRec& rendered) {
    const FT_Bitmap& coverage = rendered.bitmap;
    Bitmap bitmap(static_cast<int>(coverage.width), static_cast<int>(coverage.rows));
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            // Rows lie `pitch` bytes apart, which need not equal the width.
            bitmap.At(x, y) = {UINT8_MAX, UINT8_MAX, UINT8_MAX, coverage.buffer[y * coverage.pitch + x]};
        }
    }
    return {std::move(bitmap), Vec2(rendered.left, rendered.top)};
}

}  // namespace

struct Font::Face {
    FT_Face handle = nullptr;

    ~Face() { FT_Done_Face(handle); }
    FT_UInt IndexOf(char32_t character) const { return FT_Get_Char_Index(handle, character); }
};

Font::Font(Typeface typeface) : typeface_(typeface), face_(std::make_unique<Face>()) {
    const char* file = typeface == Typeface::Body ? kBodyFile : kTitleFile;
    // Index 0 picks the first face in the file, as a .ttc may hold several.
    if (FT_New_Face(Library(), file, 0, &face_->handle) != 0) Fail("the font {} is not installed", file);
}

Font::~Font() = default;

Font& Font::Get(Typeface typeface) {
    // Both faces open on the first call, whichever is asked for, so either missing file makes it
    // throw.
    static Font body(Typeface::Body);
    static Font title(Typeface::Title);
    return typeface == Typeface::Body ? body : title;
}

bool Font::HasGlyph(char32_t character) const { return FaceFor(character).IndexOf(character) != 0; }

float Font::Advance(char32_t character) {
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew) {
        const Face& face = FaceFor(character);
        FT_Fixed advance = 0;
        // Unscaled advances are in font units and do not depend on the size that Rasterise last
        // set: 512 of 1024 units to the em gives 0.5.
        FT_Get_Advance(face.handle, face.IndexOf(character), FT_LOAD_NO_SCALE, &advance);
        entry->second = static_cast<float>(advance) / face.handle->units_per_EM;
    }
    return entry->second;
}

Font::Glyph Font::Rasterise(char32_t character, int pixelSize, float outline) const {
    const FT_Face face = FaceFor(character).handle;
    FT_Glyph glyph = nullptr;
    // A width of 0 means the same as the height. Embedded bitmaps are refused because the stroker
    // needs an outline.
    if (FT_Set_Pixel_Sizes(face, 0, pixelSize) != 0 ||
        FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return {};
    }
    if (outline > 0) Grow(glyph, outline);
    // On success this frees the outline and puts a bitmap glyph in its place, which is what makes
    // the cast below valid. On failure the outline stays, so `glyph` has to be released either
    // way.
    const bool rendered = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    Glyph result = rendered ? ToGlyph(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : Glyph{};
    FT_Done_Glyph(glyph);
    return result;
}

const Font::Face& Font::FaceFor(char32_t character) const {
    if (face_->IndexOf(character) != 0) return *face_;
    // The other face is returned even if it lacks the character too; its index is then 0, which
    // HasGlyph reports as missing and Rasterise draws as the font's placeholder.
    return *Get(typeface_ == Typeface::Body ? Typeface::Title : Typeface::Body).face_;
}
