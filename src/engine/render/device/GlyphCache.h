#pragma once

#include <map>
#include <memory>
#include <optional>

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
    /// Starts afresh if it has grown large.
    void BeginFrame();
    /// How many glyphs it has made so far.
    int MadeCount() const { return madeCount_; }

private:
    Entry Make(const Key& key);
    glm::ivec2 Reserve(glm::ivec2 size);

    std::map<Key, Entry> entries_;
    std::shared_ptr<Texture> page_;
    int pageCount_ = 0;
    int madeCount_ = 0;
    glm::ivec2 cursor_;
    int shelfHeight_ = 0;
};
