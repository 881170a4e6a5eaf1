/*
 * Switches the video offer between live and spent, and between bonus and special. The two states
 * are independent, and each has its own flag.
 */
#include "match/results/ButtonVideoReward.h"

#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"

REGISTER_BEHAVIOUR(ButtonVideoReward);

namespace {

constexpr float kSpentAlpha = 0.3f;

}  // namespace

void ButtonVideoReward::Describe(Fields& fields) {
    REQUIRED_FIELDS(colorBonus, colorSpecial, objSpecialGlow, imgGlow, cg, txtTitle, txtTime, btn, twnScale);
}

void ButtonVideoReward::Activate(bool isOn) {
    isActivated = isOn;
    // A spent offer stays visible at 0.3 opacity, but its glow, its button and its scaling stop.
    cg->alpha = isOn ? 1 : kSpentAlpha;
    imgGlow->SetActive(isOn);
    btn->interactable = isOn;
    isOn ? twnScale->Restart() : twnScale->Stop();
}

void ButtonVideoReward::SetSpecial(bool isOn) {
    isSpecial = isOn;
    objSpecialGlow->SetActive(isOn);
    txtTitle->outlineColor = isOn ? colorSpecial : colorBonus;
    txtTitle->SetText(isOn ? "SPECIAL REWARD" : "BONUS REWARD");
}
