#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>

#include "engine/render/Font.h"
#include "engine/render/Sprite.h"

/// Characters as sprites, made at the pixel size at which they are drawn.
class GlyphCache {
public:
    struct Key {
        char32_t character;
        Typeface typeface;
        int pixelSize;
        float outline;

        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        /// Null for a blank.
        std::unique_ptr<Sprite> sprite;
        /// In pixels from the pen.
        Box area;
    };

    static GlyphCache& Shared();

    /// The entry is good until the next `BeginFrame`.
    const Entry& Get(const Key& key);
    /// Null when it has not been made.
    const Entry* Find(const Key& key) const;
    /// Makes those of `keys` not yet made, in their order, as `Get` would one by one; a text's new characters are
    /// rasterised on several threads at once.
    void MakeAll(std::span<const Key> keys);
    /// Starts afresh if it has grown large.
    void BeginFrame();
    /// How many glyphs it has made so far.
    int MadeCount() const { return madeCount_; }

private:
    Entry Make(const Key& key);
    Entry Place(Font::Glyph glyph);
    glm::ivec2 Reserve(glm::ivec2 size);

    std::map<Key, Entry> entries_;
    std::shared_ptr<Texture> page_;
    int pageCount_ = 0;
    int madeCount_ = 0;
    glm::ivec2 cursor_;
    int shelfHeight_ = 0;
};
