#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Enum.h"
#include "engine/ui/Graphic.h"

class Sprite;

/// `Auto` is nine-slice for a sprite that has borders, else `Simple`.
enum class ImageMode { Auto, Simple, Sliced, Tiled };
ENUM_NAMES(ImageMode, Auto, Simple, Sliced, Tiled);

/// Where a partly filled image grows from: an edge, or twelve o'clock.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, Anticlockwise };
ENUM_NAMES(FillFrom, Left, Right, Bottom, Top, Clockwise, Anticlockwise);

/// A sprite in a rectangle. With no sprite it is a plain box of its colour, unless that is white: an icon that is
/// missing or not set yet shows nothing.
class Image : public Graphic {
public:
    void Describe(Fields& fields) override;
    void OnAssembled() override;
    float PreferredSize(int axis) const override;
    void Paint(DrawList& list) const override;

    Ref<Sprite> GetSprite() const { return sprite_; }
    void SetSprite(Ref<Sprite> sprite);
    /// A path that names no sprite gives none.
    void LoadSprite(std::string_view path);
    /// Gives the rectangle the sprite's own size; nothing without a sprite.
    void SetNativeSize();

    float Fill() const { return fill_; }
    /// Clamped to 0..1.
    void SetFill(float fill);

    ImageMode mode = ImageMode::Auto;
    FillFrom fillFrom = FillFrom::Left;
    /// Fits the sprite inside the rectangle instead of stretching it.
    bool keepAspect = false;
    bool additive = false;
    /// Draws the plain box even when it is white.
    bool solid = false;
    /// Scales nine-slice borders and tiles.
    float detailScale = 1;

private:
    Box DrawnBox() const;
    void PaintWhole(DrawList& list, const Box& area) const;
    void PaintBar(DrawList& list, const Box& area) const;
    void PaintSector(DrawList& list, const Box& area) const;
    ImageMode ActualMode() const;

    Ref<Sprite> sprite_;
    float fill_ = 1;
    bool native_ = false;
};
