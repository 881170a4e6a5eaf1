/*
 * Shows one fighter's health, mana and ultimate charge, with a trailing bar behind health and
 * mana. Sync copies the owner's values in one go, while the Fade methods set where a trailing bar
 * starts and OnFrame then moves it towards the real one.
 */
#include "match/hud/CharHud.h"

#include "engine/Engine.h"
#include "engine/animation/TweenAlpha.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "fighter/BaseCharacter.h"
#include "menus/ProgressBar.h"

REGISTER_BEHAVIOUR(CharHud);

void CharHud::Describe(Fields& fields) {
    REQUIRED_FIELDS(imgAvatar, progHP, progMP, hpFade, mpFade, txtHP, objRevived);
    REQUIRED_FIELDS(twnAlpha_manaWarning, twnAlpha_manaWarningT);
    REQUIRED_FIELDS(progUltimate, effectUltiReady, twnAlpha_UGlow, twnScale_UGlow, txtTitle, cg_title, twnAlpha_title);
    REQUIRED_FIELDS(txtDebuff, progDebuff, twnAlpha_debuff);
    REQUIRED_FIELDS(imgShieldCD, imgDashCD, imgShieldCD1, imgDashCD1, lives, scoreMarks, scoreMarksBG);
}

void CharHud::OnFrame() {
    hpFade.Follow(progHP->progress(), Time::Delta());
    mpFade.Follow(progMP->progress(), Time::Delta());
}

void CharHud::FadeHP(float from, bool instantly) {
    // Snapping reads the bar itself, so set the bar's progress before calling this.
    instantly ? hpFade.SnapTo(progHP->progress()) : hpFade.HoldAt(from);
}

void CharHud::FadeMP(float from, bool instantly) {
    instantly ? mpFade.SnapTo(progMP->progress()) : mpFade.HoldAt(from);
}

void CharHud::Sync() {
    if (!owner) return;
    // Rounded up, so that a fighter with 0.3 health left shows 1 and not 0.
    txtHP->SetText(ToText(CeilToInt(owner->health())));
    progHP->SetProgress(owner->health() / owner->maxHealth);
    // The 0 is ignored when snapping; a newly shown fighter thus starts without a trail from the
    // previous one.
    FadeHP(0, true);
    progMP->SetProgress(owner->mana() / owner->maxMana);
    FadeMP(0, true);
    progUltimate->SetProgress(owner->ultiCharge());
    effectUltiReady->SetActive(owner->ultiCharge() >= 1 || owner->isOnTrans);
}

void CharHud::ResetAll() {
    imgShieldCD->SetAlpha(1);
    imgDashCD->SetAlpha(1);
    imgShieldCD1->SetFill(0);
    imgDashCD1->SetFill(0);
    effectUltiReady->SetActive(false);
    progUltimate->SetProgress(0);
    txtTitle->SetText("");
    txtHP->SetText("");
}

void CharHud::UGlow() {
    twnAlpha_UGlow->Restart();
    twnScale_UGlow->Restart();
}
