#pragma once

#include "fighter/controls/TouchPad.h"

class AnalogRight_Button;
class Text;
class UiGroup;
class UiRect;

/// The right pad: the attack, the three skills, the true form and the sonic blast, with their cooldowns.
class AnalogControlV2Right : public TouchPad {
public:
    enum Id { kAttack, kBomb, kHeavy, kThrow, kBeam, kTrueForm, kSonicBlast };
    /// The order of `cooldowns`.
    enum Cooldown { kBombCooldown, kHeavyCooldown, kThrowCooldown, kBeamCooldown, kSonicCooldown };

    float shieldGapRate = 2, ultiGapRate = 2;
    /// What the gap lifts: the three skills, the true form, the sonic blast.
    std::vector<Ref<UiRect>> smallButtons;
    /// The attack button's pictures for a dash from afar and for a blow up close.
    Ref<SceneObject> iconScatter, iconMelee;
    Ref<AnalogRight_Button> btnDashMelee, btnScatter, btnBeam, btnBomb, btnUlti, btnShield;
    Ref<UiGroup> cgBtnUlti;
    /// The button whose glow came on last.
    int ultiButtonIndex = kNone;

    float buttonGap() const { return _buttonGap; }
    void SetButtonGap(float value);
    void ShowButtonUlti(bool isShown);
    /// An amount of 0 hides it.
    void SetCooldown(int index, float amount, int time);
    void StopFlashingAll() { HideGlows(); }
    void ResetAll();
    void FlashButtonG(int index, bool isOn) override;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnActivate() override { ResetAll(); }
    void OnFrame() override;

private:
    int ReportedId(int index) const override;
    void ShowMeleeIcon(bool isClose);
    /// The count beside a cooldown's fill, found once, since it is set every frame.
    Text& CooldownText(int index);

    float _buttonGap = 0;
    std::vector<Ref<Text>> cooldownTexts;
};
