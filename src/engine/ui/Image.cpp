/*
 * Draws a sprite or a plain box, whole or partly filled. Paint returns early when nothing would
 * show, then hands the area from DrawnBox to one of three painters: whole, bar or clock sector.
 * SetFill keeps the fill within 0..1, and assembly passes the described value through it too.
 */
#include "engine/ui/Image.h"

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Layout.h"

REGISTER_BEHAVIOUR(Image);

namespace {

Box PartOf(const Box& area, const Box& part) {
    return {area.min + area.Size() * part.min, area.min + area.Size() * part.max};
}

/// Where a clock's hand leaves the unit square after so many turns.
Vec2 RimPoint(float turns) {
    const Vec2 hand(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
    // Dividing by the larger component stretches the hand to the square's edge: an eighth of a
    // turn has both at about 0.707 and lands on the corner (1, 1).
    return 0.5f + hand * (0.5f / std::max(std::abs(hand.x), std::abs(hand.y)));
}

}  // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    OPTIONAL_FIELDS(sprite_, mode, detailScale, keepAspect, native_, additive, solid, fill_, fillFrom);
    ACTIONS(SetFill);
}

void Image::OnAssembled() {
    Graphic::OnAssembled();
    SetFill(fill_);
    // The flag is a single request, cleared as it is read, so a second assembly would not resize
    // again.
    if (std::exchange(native_, false)) SetNativeSize();
}

float Image::PreferredSize(int axis) const { return sprite_ ? sprite_->Size()[axis] : 0; }

void Image::SetSprite(Ref<Sprite> sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    Layout::Invalidate(RawObject());
}

void Image::LoadSprite(std::string_view path) { SetSprite(Sprite::Load(path)); }

void Image::SetNativeSize() {
    if (!sprite_) return;
    const Ref<UiRect> rect = Rect();
    // This can run during the image's own assembly, so the rectangle is assembled before its
    // anchors are read.
    rect->OnAssembled();
    rect->SetAnchors(Anchors::At(rect->GetAnchors().Centre()));
    rect->SetSize(sprite_->Size());
}

// NaN, as from 0.0 / 0.0, compares false with every bound, so it is caught before the clamp.
void Image::SetFill(float fill) { fill_ = std::isnan(fill) ? 0 : Clamp01(fill); }

void Image::Paint(DrawList& list) const {
    // Alpha is left out of the test, so a faded white still counts as blank.
    const bool isBlank = !sprite_ && !solid && color.WithAlpha(1) == kWhite;
    const Box area = DrawnBox();
    if (isBlank || fill_ <= 0 || area.Size().x <= 0 || area.Size().y <= 0 || !list.IsVisible(area)) return;
    if (additive) {
        DrawStyle style = list.Style();
        style.additive = true;
        list.SetStyle(style);
    }
    if (fill_ >= 1) {
        PaintWhole(list, area);
    } else if (fillFrom == FillFrom::Clockwise || fillFrom == FillFrom::Anticlockwise) {
        PaintSector(list, area);
    } else {
        PaintBar(list, area);
    }
}

Box Image::DrawnBox() const {
    const Box box = Rect()->LocalBox();
    if (!keepAspect || !sprite_) return box;
    const Vec2 room = box.Size() / sprite_->Size();
    // The smaller ratio fits both axes: a 100x50 sprite in a 200x200 box has room (2, 4) and is
    // drawn at 200x100.
    const Vec2 size = sprite_->Size() * std::min(room.x, room.y);
    // The local origin is the pivot, so the fitted box shares the rectangle's pivot point.
    const Vec2 corner = -Rect()->Pivot() * size;
    return {corner, corner + size};
}

ImageMode Image::ActualMode() const {
    // Tiling reads the sprite's size, so having no sprite must override the mode that was set.
    if (!sprite_) return ImageMode::Simple;
    if (mode != ImageMode::Auto) return mode;
    return sprite_->HasBorder() ? ImageMode::Sliced : ImageMode::Simple;
}

void Image::PaintWhole(DrawList& list, const Box& area) const {
    switch (ActualMode()) {
        case ImageMode::Sliced: list.AddSliced(sprite_.Pointer(), area, color, detailScale); break;
        case ImageMode::Tiled: list.AddTiled(sprite_.Pointer(), area, sprite_->Size() * detailScale, color); break;
        default: list.AddSprite(sprite_.Pointer(), area, color);
    }
}

void Image::PaintBar(DrawList& list, const Box& area) const {
    const int axis = fillFrom == FillFrom::Left || fillFrom == FillFrom::Right ? kAxisX : kAxisY;
    Box part = kWholeSprite;
    if (fillFrom == FillFrom::Left || fillFrom == FillFrom::Bottom) {
        part.max[axis] = fill_;
    } else {
        part.min[axis] = 1 - fill_;
    }
    // A simple sprite has its area and its texture part cut alike: Right at 0.25 keeps x from 0.75
    // to 1.
    if (ActualMode() == ImageMode::Simple) {
        list.AddSprite(sprite_.Pointer(), PartOf(area, part), color, part);
        return;
    }
    // Other modes are laid out at full size and clipped, so borders and tiles stay put as the fill
    // changes.
    list.PushClip(PartOf(area, part));
    PaintWhole(list, area);
    list.PopClip();
}

void Image::PaintSector(DrawList& list, const Box& area) const {
    // The turns at which the hand passes a corner; without a vertex there the fan would cut the
    // corner off. A fill of 0.5 gets vertices at 0.125, 0.375 and 0.5, then stops.
    constexpr float kCornerTurns[] = {0.125f, 0.375f, 0.625f, 0.875f, 1};
    const float way = fillFrom == FillFrom::Clockwise ? 1 : -1;
    const auto vertexAt = [&](Vec2 uv) { return Vertex{area.min + area.Size() * uv, uv, color}; };
    std::vector<Vertex> vertices{vertexAt(Vec2(0.5f)), vertexAt(RimPoint(0))};
    std::vector<int> indices;
    for (const float corner : kCornerTurns) {
        const int next = static_cast<int>(vertices.size());
        vertices.push_back(vertexAt(RimPoint(way * std::min(corner, fill_))));
        indices.insert(indices.end(), {0, next - 1, next});
        if (corner >= fill_) break;
    }
    list.AddTriangles(sprite_.Pointer(), vertices, indices);
}
