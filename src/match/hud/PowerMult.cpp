/*
 * Displays the level of a charging skill and forwards it to the aim marker. Show comes first,
 * because the skill type it stores decides whether SetLevel draws a spread bar or tiers; Hide
 * clears type and level, so that the next charge is drawn afresh.
 */
#include "match/hud/PowerMult.h"

#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "fighter/BaseCharacter.h"
#include "match/GameManager.h"
#include "match/hud/TargetLock.h"

namespace {

constexpr float kFadeInTime = 0.5f, kFadeOutTime = 0.3f;
// Must match the length of twnL and twnT, which the loop in LightTier indexes.
constexpr int kTiers = 3;

TargetLock& Marker() { return *GameManager::instance()->targetLock; }

void PutOut(const Ref<Tween>& light) {
    // The tween is stopped first, or it could go on writing the alpha that is cleared next.
    light->Stop();
    light->Get<Image>()->SetAlpha(0);
}

}  // namespace

REGISTER_BEHAVIOUR(PowerMult);

void PowerMult::Describe(Fields& fields) {
    REQUIRED_FIELDS(imgIcon, imgL1BG, txt, twnL, twnT, twnAll);
    OPTIONAL_FIELDS(minL1, maxL1);
}

void PowerMult::Show(const std::string& skillType) {
    if (!isShown) {
        isShown = true;
        twnAll->duration = kFadeInTime;
        twnAll->Restart();
        Marker().SetLevel(0, skillType == "throw");
    }
    if (currentSkillType == skillType) return;
    currentSkillType = skillType;
    imgIcon->LoadSprite("Prefabs/GUI/SkillTypes/" + skillType);
    imgIcon->SetNativeSize();
}

void PowerMult::Hide() {
    if (!isShown) return;
    isShown = false;
    twnAll->duration = kFadeOutTime;
    twnAll->PlayReverse();
    currentSkillType.clear();
    // -1 is no real level, so the next SetLevel(0) is not skipped as a repeat.
    currentLevel = -1;
    Marker().Hide();
}

void PowerMult::SetText(const std::string& str) { txt->SetText(str); }

void PowerMult::SetLevel(int level) {
    if (level == currentLevel) return;
    currentLevel = level;
    // The cast keeps the fraction: level 6 with a maxMult of 12 gives 0.5.
    const float share = static_cast<float>(level) / GameManager::instance()->char0->skillDataSmall->maxMult;
    if (IsSpread()) {
        ShowSpread(level, share);
    } else {
        ShowTiers(level, share);
    }
}

void PowerMult::ShowSpread(int level, float share) {
    // A clear background means the bar is not yet showing, so the first tier is lit once and not
    // restarted at every level.
    if (imgL1BG->color.a == 0) {
        imgL1BG->SetAlpha(1);
        LightTier(0);
    }
    // With the default widths a share of 0.5 gives 527 + 199 x 0.5 = 626.5.
    SetBarWidth(minL1 + (maxL1 - minL1) * share);
    SetText(Format("x{:02}", level));
    Marker().SetLevel(share, true);
}

void PowerMult::ShowTiers(int level, float share) {
    Marker().SetLevel(share * kTiers, false);
    SetBarWidth(minL1);
    SetText("");
    imgL1BG->SetAlpha(0);
    // Level 1 lights tier 0. Level 0 or one above 3 lights none, which keeps the index within the
    // arrays.
    if (level >= 1 && level <= kTiers) LightTier(level - 1);
}

/// The tiers below stay lit, but only this one keeps its label.
void PowerMult::LightTier(int tier) {
    // For tier 1, light 2 and labels 0 and 2 go out, while light 0 is left alone.
    for (int other = 0; other < kTiers; ++other) {
        if (other > tier) PutOut(At(twnL, other));
        if (other != tier) PutOut(At(twnT, other));
    }
    At(twnL, tier)->Restart();
    At(twnT, tier)->Restart();
}

void PowerMult::SetBarWidth(float width) { twnL.front()->Get<UiRect>()->SetWidth(width); }
