#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"

class Button;
class Text;
class Tween;
class UiGroup;

/// The scoreboard's offer of a bonus for watching a video.
class ButtonVideoReward : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void Activate(bool isOn);
    void SetSpecial(bool isOn);

    bool isActivated = false;
    bool isSpecial = false;
    /// The status line.
    Ref<Text> txtTime;

private:
    /// Of the title's outline.
    Color colorBonus, colorSpecial;
    Ref<SceneObject> objSpecialGlow, imgGlow;
    Ref<UiGroup> cg;
    Ref<Text> txtTitle;
    Ref<Button> btn;
    Ref<Tween> twnScale;
};
