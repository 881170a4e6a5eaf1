/*
 * Shows the state of one computer fighter on a panel that follows it. Each frame the panel is tied
 * to the fighter, and the timers and mana are copied into gauges. The action text does not wait
 * for the frame: it changes when the controller's signal fires, to which the panel connects on the
 * first frame that has a target with a fighter.
 */
#include "skills/ai/AIDebugger.h"

#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "fighter/BaseCharacter.h"
#include "match/utility/StickGUItoWorld.h"
#include "skills/ai/AIController.h"

namespace {

// A timer that began at 4 and has 1 left fills a quarter of the gauge.
void ShowGauge(Slider& gauge, float value, float full) {
    gauge.SetRange(0, full);
    gauge.SetValue(value);
}

}  // namespace

REGISTER_BEHAVIOUR(AIDebugger);

void AIDebugger::Describe(Fields& fields) {
    REQUIRED_FIELDS(sticker, txtAction, twnColor_Action, twnAlpha_evadeUp, twnAlpha_evadeDown);
    REQUIRED_FIELDS(sChangeHeight, sMeleePursuitTime, sSkillPursuitTime, sFocusTime);
    OPTIONAL_FIELDS(targetAI);
}

void AIDebugger::OnFrame() {
    if (!targetAI || !targetAI->targetBC()) return;
    AIController& ai = *targetAI;
    // Without this check every frame would add one more listener, and each action would restart
    // the tween many times over.
    if (!ai.onAction.IsConnected()) {
        ai.onAction.Connect(this, [this](const std::string& actionId) { onAction_targetAI(actionId); });
    }
    sticker->targetWorldObject = ai.targetBC()->Object();
    ShowGauge(*sChangeHeight, ai.currentChangeHeightTime, ai.currentChangeHeightTimeR);
    ShowGauge(*sMeleePursuitTime, ai.currentMeleePursuitTime, ai.currentMeleePursuitTimeR);
    ShowGauge(*sSkillPursuitTime, ai.currentSkillPursuitTime, ai.currentSkillPursuitTimeR);
    ShowGauge(*sFocusTime, ai.targetBC()->mana(), ai.targetBC()->maxMana);
}

void AIDebugger::onAction_targetAI(const std::string& actionId) {
    txtAction->SetText(actionId);
    twnColor_Action->Restart();
}

void AIDebugger::Evade(bool isUp) { (isUp ? twnAlpha_evadeUp : twnAlpha_evadeDown)->Restart(); }
