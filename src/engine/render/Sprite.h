#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Maths.h"
#include "engine/core/Ref.h"

class Bitmap;
class Texture;
struct FieldValue;

/// A rectangle of a texture, with a size and a pivot. Its pixels are only read when it is first drawn.
class Sprite : public Tracked {
public:
    struct Shape {
        /// In pixels of the texture, from its top left corner.
        Box region;
        Vec2 size;
        Vec2 pivot{0.5f, 0.5f};
        float unitsPerWorldUnit = 100;
        Vec4 border;
        /// Has no detail to lose, like a glow: however finely it is drawn, a smaller copy looks the same.
        bool soft = false;
    };

    /// None when nothing was baked under this path; the same path gives the same sprite. A sheet gives its first frame.
    static Ref<Sprite> Load(std::string_view path);
    /// The frames "path#0", "path#1"...; a single sprite is a sheet of one, and a missing one is empty.
    static std::vector<Ref<Sprite>> LoadSheet(std::string_view path);
    /// These two make a sprite that lasts for the run. Bytes that are no PNG or JPEG give none.
    static Ref<Sprite> FromBytes(std::string_view imageFile);
    static Ref<Sprite> FromBitmap(Bitmap bitmap);

    Sprite(std::string path, std::shared_ptr<Texture> texture, const Shape& shape);

    /// Empty for one that was not baked.
    const std::string& Path() const { return path_; }
    /// The path's last part.
    std::string Name() const { return path_.substr(path_.rfind('/') + 1); }
    /// Its native size in canvas units.
    Vec2 Size() const { return shape_.size; }
    /// In 0..1, y up.
    Vec2 Pivot() const { return shape_.pivot; }
    float UnitsPerWorldUnit() const { return shape_.unitsPerWorldUnit; }
    Vec2 WorldSize() const { return shape_.size / shape_.unitsPerWorldUnit; }
    /// What it covers in world units when its pivot is at the origin.
    Box WorldBox() const { return {-Pivot() * WorldSize(), (1.0f - Pivot()) * WorldSize()}; }
    /// The nine-slice insets in canvas units: left, bottom, right, top.
    Vec4 Border() const { return shape_.border; }
    bool HasBorder() const { return shape_.border != Vec4(0); }
    bool IsSoft() const { return shape_.soft; }

    /// Throws for a camera's picture, whose pixels are on the device only.
    std::string EncodePng() const;

    Texture& GetTexture() const { return *texture_; }
    /// Has the device make a coarse copy of its picture before it is first drawn.
    void ReadAhead() const;
    /// At that scale of its own size; kept standing at that scale, see `Texture::Ahead`.
    void ReadAhead(float scale, bool isStanding = false) const;
    /// Has the device make its picture's copy at that scale with smaller versions, see `Texture::MakeAhead`.
    void MakeAhead(float scale) const;
    const Box& Region() const { return shape_.region; }

private:
    std::string path_;
    std::shared_ptr<Texture> texture_;
    Shape shape_;
};

/// The frames of an animation. In a template: the path of a sheet.
struct SpriteSheet {
    std::vector<Ref<Sprite>> frames;

    bool IsEmpty() const { return frames.empty(); }
    /// Past the end it starts over or holds the last frame; an empty sheet gives none.
    Ref<Sprite> Frame(int index, bool loop = true) const;
};

void ReadField(SpriteSheet& field, const FieldValue& value);
