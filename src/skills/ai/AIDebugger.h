#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

class AIController;
class Slider;
class StickGUItoWorld;
class Text;
class Tween;

/// A debug panel over a computer fighter: its latest action, its timers, its mana and its evasions.
class AIDebugger : public Behaviour {
public:
    /// With none the panel does nothing.
    Ref<AIController> targetAI;

    void onAction_targetAI(const std::string& actionId);
    void Evade(bool isUp);

    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    Ref<StickGUItoWorld> sticker;
    Ref<Text> txtAction;
    Ref<Tween> twnColor_Action, twnAlpha_evadeUp, twnAlpha_evadeDown;
    Ref<Slider> sChangeHeight, sMeleePursuitTime, sSkillPursuitTime, sFocusTime;
};
