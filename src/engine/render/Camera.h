#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Layers.h"

/// An upright orthographic view, centred on its object. Screen points are on the logical screen, y up.
class Camera : public Behaviour {
public:
    /// Half the height of the view, in world units.
    float size = 5;
    LayerMask layers = LayerMask::All();
    /// Cameras draw by rising order, those with a picture of their own first.
    int order = 0;
    /// Fills the viewport first, unless it is fully clear.
    Color background = kBlack;
    /// Its share of the screen, as fractions: left, bottom, width, height.
    Vec4 viewport{0, 0, 1, 1};
    /// How far what is drawn is moved from the object's place, and how much wider it is than `size`. Rules that ask
    /// what is in view read the place and `size`, so a framing only ever changes the picture.
    struct Framing {
        Vec2 shift{0};
        float zoom = 1;
    };
    Framing framing;
    /// Gives `framing` afresh for each picture drawn and at each `Reframe`, so that a framing that costs is reckoned
    /// only when something looks at the picture. Between pictures `framing` is that of the last one.
    std::function<Framing()> framer;
    void Reframe() {
        if (framer) framing = framer();
    }

    /// The running camera of the lowest order that draws to the screen, or none.
    static Ref<Camera> Main();
    /// The running cameras, in drawing order.
    static std::vector<Ref<Camera>> All();

    /// The viewport on the logical screen, or the whole of its own picture.
    Box ScreenBox() const;
    float Aspect() const;
    /// The middle and the half height of what is drawn.
    Vec2 DrawnCentre() const { return Flat(Position()) + framing.shift; }
    float DrawnSize() const { return size * framing.zoom; }
    /// The part of the world that is drawn.
    Box View() const;
    Vec2 WorldToScreen(Vec2 point) const;
    /// The result has z 0.
    Vec3 ScreenToWorld(Vec2 point) const;

    /// From now on it draws into a picture of this many pixels, not to the screen. In a template: `pictureSize`.
    void DrawToPicture(int width, int height);
    /// That picture, for any renderer or image to show; none for a camera that draws to the screen.
    Ref<Sprite> Picture();
    bool HasPicture() const { return pictureSize_.x >= 1 && pictureSize_.y >= 1; }

    void Describe(Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    Vec2 pictureSize_;
    std::unique_ptr<Sprite> picture_;
};
