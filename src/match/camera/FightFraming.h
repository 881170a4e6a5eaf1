#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"

class BaseCharacter;
class Renderer;

/// Moves and widens what the match camera draws, so that both fighters are seen whole and clear of the controls. It
/// changes the picture only: the camera's place and size, which the rules read, stay as the follow step left them.
class FightFraming : public Behaviour {
public:
    /// Half the height of the widest picture, in world units: the maps' backdrops cover no more.
    static constexpr float mostSize = 5;

    /// The match camera.
    Ref<Camera> cam;

    void Describe(Fields& fields) override;
    /// Notes the pose as it was last drawn: some fighters turn their body after this object's late step.
    void OnFrame() override;
    void OnLateFrame() override;

    /// Fits `figures` into `clear`, a part of the screen in pixels, for a camera that shows `view`. It never narrows
    /// the view, widens it at most to `mostHeight`, and moves it as little as it can.
    static Camera::Framing Fit(const Box& view, const Box& figures, const Box& clear, float mostHeight = 2 * mostSize);
    /// The world that a fighter's figure covers as it is drawn now.
    static Box DrawnFigure(const BaseCharacter& fighter);
    /// The same, of `parts` gathered from its figure before.
    static Box DrawnFigure(const BaseCharacter& fighter, const std::vector<Ref<Renderer>>& parts);
    /// The screen bar a thin margin, above the highest of the controls.
    static Box ClearArea(const std::vector<Box>& controls);

private:
    /// The figure's box around the fighter's place: it takes in a stretched limb at once and lets go of it slowly, so
    /// that the picture does not twitch with every blow.
    Box HeldFigure(int team, const BaseCharacter& fighter);
    /// The figure relative to the fighter's place.
    Box AroundPlace(int team, const BaseCharacter& fighter) const;
    void Gather(int team, const Ref<BaseCharacter>& fighter);

    Box held[2]{}, lastDrawn[2]{};
    /// Each fighter's drawn parts, gathered once a frame by the late step: the next frame's first measure takes the
    /// same parts in their pose before animation.
    std::vector<Ref<Renderer>> parts[2];
    Ref<BaseCharacter> gatheredFrom[2];
};
