#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"

class BaseCharacter;
class Graphic;
class Text;
class UiRect;

/// Moves and widens what the match camera draws, so that both fighters are seen whole and clear of the controls and of
/// what lies over the top of the stage. It changes the picture only: the camera's place and size, which the rules read,
/// stay as the follow step left them. It is reckoned for each picture drawn, and for whoever asks by `Reframe`, never
/// in a frame that nobody looks at; only the hold on each figure is kept up every frame, so that drawing or not never
/// changes what a reckoning gives.
class FightFraming : public Behaviour {
public:
    /// Half the height of the widest picture, in world units, where the map's backdrop reaches so far.
    static constexpr float mostSize = 6.5f;

    /// The match camera.
    Ref<Camera> cam;
    /// What lies over the stage and must hide no fighter, besides the pads: the fighters' panels, the clock, the pause
    /// button, the combo count, a lesson's box. Each counts by what of it is shown.
    std::vector<Ref<SceneObject>> overlays;

    /// A drawn part of an overlay, with what places it.
    struct Part {
        Ref<Graphic> graphic;
        Ref<UiRect> rect;
        Ref<Text> text;
    };

    void Describe(Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;
    /// Holds each fighter's figure as the frame left it, whether or not a picture is drawn, so that a framing asked
    /// for a touch is the one that the player would see.
    void OnLateFrame() override;

    /// As the last reckoning found them: the screen boxes that a fighter must keep clear of, the pads shown and the
    /// shown parts of `overlays`, and the world that each fighter's figure covers.
    const std::vector<Box>& Covered() const { return covered; }
    const Box& Drawn(int team) const { return drawn[team]; }

    /// Fits `figures` into `clear`, a part of the screen in pixels, and clear of `overlays`, boxes on the screen, for a
    /// camera that shows `view`. It never narrows the view, widens it at most to `mostHeight` and as little as it can,
    /// and then moves it as little as it can. Where no picture up to the widest leaves the overlays clear, it keeps
    /// the figures in `clear` alone, in the narrowest picture that holds them. A picture never shows past `backdrop`,
    /// the world that the scenery covers, where there is one.
    static Camera::Framing Fit(const Box& view, std::span<const Box> figures, const Box& clear,
                               std::span<const Box> overlays = {}, float mostHeight = 2 * mostSize,
                               const std::optional<Box>& backdrop = std::nullopt);
    /// The same, but none where no picture up to the widest leaves the overlays clear. None narrower than
    /// `leastHeight` is tried.
    static std::optional<Camera::Framing> Clearing(const Box& view, std::span<const Box> figures, const Box& clear,
                                                   std::span<const Box> overlays, float mostHeight = 2 * mostSize,
                                                   float leastHeight = 0,
                                                   const std::optional<Box>& backdrop = std::nullopt);
    /// The world that a fighter's figure covers as it is drawn now.
    static Box DrawnFigure(const BaseCharacter& fighter);

private:
    Camera::Framing Reckon();
    /// The figure's box: it takes in a stretched limb at once and lets go of it slowly, frame by frame, so that the
    /// picture does not twitch with every blow.
    Box Holding(int team, const BaseCharacter& fighter) const;
    std::vector<Box> ShownOverlays();

    Box drawn[2]{};
    std::vector<Box> covered;
    /// The drawn parts of each overlay, gathered at the first reckoning.
    std::vector<std::vector<Part>> overlayParts;
    /// Around each fighter's place, as the frames so far held its figure; and the game time of the last frame.
    Box held[2]{};
    float heldAt = 0;
};
