/*
 * Shows the state of the right pad: the attack picture, the cooldowns, the spacing of the small
 * buttons and the glows. While a match runs, OnFrame compares the two fighters to choose between
 * the melee and the scatter icon. That icon is also state, because ReportedId reads it to decide
 * what a press means.
 */
#include "fighter/controls/AnalogControlV2Right.h"

#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "fighter/BaseCharacter.h"
#include "fighter/controls/AnalogRight_Button.h"
#include "match/GameManager.h"

namespace {

constexpr int kSmallTrueForm = 3, kSmallSonicBlast = 4;
constexpr float kMeleeIconRange = ConfigManager::maxDashRange * 0.5f;

}  // namespace

REGISTER_BEHAVIOUR(AnalogControlV2Right);
REGISTER_BEHAVIOUR(AnalogRight_Button);

void AnalogControlV2Right::Describe(Fields& fields) {
    TouchPad::Describe(fields);
    REQUIRED_FIELDS(smallButtons, iconScatter, iconMelee);
    REQUIRED_FIELDS(btnDashMelee, btnScatter, btnBeam, btnBomb, btnUlti, btnShield);
    OPTIONAL_FIELDS(shieldGapRate, ultiGapRate);
}

void AnalogControlV2Right::OnCreate() { cgBtnUlti = btnUlti->Get<UiGroup>(); }

void AnalogControlV2Right::OnFrame() {
    if (!GameManager::isGameStarted) return;
    const BaseCharacter &player = *GameManager::instance()->char0, &enemy = *GameManager::instance()->char1;
    ShowMeleeIcon(player.heightLevel() == enemy.heightLevel() &&
                  std::abs(player.Position().x - enemy.Position().x) <= kMeleeIconRange);
}

void AnalogControlV2Right::ShowMeleeIcon(bool isClose) {
    iconMelee->SetActive(isClose);
    iconScatter->SetActive(!isClose);
}

// A press on kHeavy counts as kAttack while the melee icon is showing, so changing when the icon
// appears also changes what the button does.
int AnalogControlV2Right::ReportedId(int index) const {
    return index == kHeavy && iconMelee->IsActiveSelf() ? kAttack : index;
}

void AnalogControlV2Right::SetButtonGap(float value) {
    _buttonGap = value;
    for (int i = 0; i < Count(smallButtons); ++i) {
        // With the default rates, a gap of 10 puts the three skills at 10 and both the true form
        // and the sonic blast at 20.
        const float rate = i == kSmallTrueForm ? ultiGapRate : i == kSmallSonicBlast ? shieldGapRate : 1;
        UiRect& button = *At(smallButtons, i);
        button.SetAnchoredPosition({button.AnchoredPosition().x, value * rate});
    }
}

void AnalogControlV2Right::ShowButtonUlti(bool isShown) { btnUlti->SetActive(isShown); }

// The index follows the Cooldown enum and not the button ids: the throw is button 3 but cooldown
// 2.
void AnalogControlV2Right::SetCooldown(int index, float amount, int time) {
    Image& fill = *At(cooldowns, index);
    const Ref<SceneObject> container = fill.Object()->Parent();
    fill.SetFill(amount);
    CooldownText(index).SetText(ToText(time));
    container->SetActive(amount > 0);
}

Text& AnalogControlV2Right::CooldownText(int index) {
    // A change in the number of cooldowns empties the cache, and each text is then looked up again
    // on first use.
    if (Count(cooldownTexts) != Count(cooldowns)) cooldownTexts.assign(cooldowns.size(), nullptr);
    Ref<Text>& text = At(cooldownTexts, index);
    if (!text) text = At(cooldowns, index)->Object()->Parent()->GetInChildren<Text>();
    return *text;
}

void AnalogControlV2Right::ResetAll() {
    ResetButtons();
    ShowMeleeIcon(false);
    ShowButtonUlti(false);
    for (int i = 0; i < Count(cooldowns); ++i) SetCooldown(i, 0, 0);
}

void AnalogControlV2Right::FlashButtonG(int index, bool isOn) {
    // Only the remembered button can clear the memory: after 3 on, 4 on and 3 off, it still holds
    // 4.
    if (isOn || index == ultiButtonIndex) ultiButtonIndex = isOn ? index : kNone;
    TouchPad::FlashButtonG(index, isOn);
}
