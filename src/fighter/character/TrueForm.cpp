/*
 * Collects the ultimate charge, spends it on a timed transformation and brings the fighter back to
 * normal. DoTransformation handles both directions, and AdvanceTrueForm runs the timer and asks
 * for the return once the fighter is free. The HUD's ultimate bar shows the charge before the
 * change and the time left during it.
 */
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/animation/TweenAlpha.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "fighter/BaseCharacter.h"
#include "fighter/Emitters.h"
#include "fighter/controls/AnalogControlV2Right.h"
#include "match/GameManager.h"
#include "match/camera/CameraFollow.h"
#include "match/hud/CharHud.h"
#include "match/tutorial/TutorialManager.h"
#include "menus/ProgressBar.h"
#include "skills/ai/AIController.h"

namespace {
constexpr float kLeastManaShare = 0.5f, kPoseSeconds = 0.35f, kEnemyStunSeconds = 0.4f;
constexpr float kShakePower = 0.35f, kShakeSeconds = 0.15f, kSlowMotionScale = 0.1f, kSlowMotionSeconds = 0.7f;

void ShowTitle(CharHud& hud, const std::string& title, Color outline) {
    hud.twnAlpha_title->Stop();
    hud.txtTitle->SetText(title);
    hud.txtTitle->outlineColor = outline;
    hud.cg_title->alpha = 1;
    hud.progUltimate->SetProgress(1);
}
}  // namespace

void BaseCharacter::SetUltiCharge(float charge) {
    // The ready effects belong to the moment the bar fills: 0.9 plus 0.2 is clamped to 1 and sets
    // them off, while a further gain at 1 does not.
    const bool wasFull = _ultiCharge >= 1;
    _ultiCharge = Clamp01(charge);
    if (!hud) return;
    hud->progUltimate->SetProgress(_ultiCharge);
    if (wasFull || _ultiCharge < 1) return;
    hud->effectUltiReady->SetActive(true);
    hud->effectUltiReady->SetFill(1);
    hud->UGlow();
    if (const Ref<AnalogControlV2Right> pad = PlayerPad()) pad->ShowButtonUlti(true);
}

void BaseCharacter::AddUltiCharge(float amount) {
    SetUltiCharge(_ultiCharge + ultiChargeAddRate * amount * FinalStat(HeroStatId::UltiChargeRate));
}

bool BaseCharacter::OnClickTrueForm() {
    if (_ultiCharge < 1 || sonicBlastData->transformDur <= 0) return false;
    DoTransformation(false, false);
    return true;
}

void BaseCharacter::MakeTrueFormTitleAhead() const {
    if (hud && isTransUnlocked && sonicBlastData->transformDur > 0) hud->txtTitle->MakeGlyphsAhead(TrueFormTitle(), 1);
}

// The first key doubles as the title, so the order of keys in the hero's data matters.
std::string BaseCharacter::TrueFormTitle() const { return HeroRecord()["transformEffects"].GetKeyByIndex(0); }

bool BaseCharacter::DoTransformation(bool toNormal, bool isInstant) {
    // Only entering has conditions. The way back must work at any moment, since Die and
    // PlayAnimSwitchIn rely on it.
    if (!toNormal && (!isTransUnlocked || !(isIdle() || _isDashing))) return false;
    _ultiCharge = 0;
    WearTrueForm(!toNormal, isInstant);
    // Both branches set isOnTrans, which the lines below read, so they have to come first.
    toNormal ? LeaveTrueForm() : EnterTrueForm();
    SetAnimatorBool("isTrans", isOnTrans);
    SetTraits(isOnTrans);
    if (IsTrueFormSlot(_SelectedSkillSlot)) EquipSmallSkill(_SelectedSkillSlot);
    return true;
}

void BaseCharacter::EnterTrueForm() {
    currentTransDur = ConfigManager::transformDur;
    if (const Ref<AnalogControlV2Right> pad = PlayerPad()) {
        // The button is about to be hidden, so its press is ended here instead of waiting for the
        // finger to lift.
        pad->buttonDown = AnalogControlV2Right::kTrueForm;
        pad->OnButtonUp(AnalogControlV2Right::kTrueForm);
        pad->ShowButtonUlti(false);
    }
    // Raises mana to at least half: with a maximum of 100, 30 becomes 50 and 80 stays.
    SetMana(std::max(_mana, maxMana * kLeastManaShare));
    StopAllActions(false);
    SnapToClosestHeight(true);

    BurstWithPower();
    PlaySound(GameManager::instance()->acTrueForm);
    TutorialManager::OnFinishAction(TutorialAction::UseTrans);
    usedTransSkill = false;
    isOnTrans = true;
    if (hud) ShowTitle(*hud, TrueFormTitle(), mainColor);
    PlayAnimFlash();
}

void BaseCharacter::LeaveTrueForm() {
    currentTransDur.Stop();
    if (const Ref<AIController> ai = DrivingAI()) ai->electrifiedSlot1Uses = 0;
    // The return to normal is also asked of fighters that never changed, so the old value decides
    // whether there is a title to fade out.
    const bool wasOnTrans = std::exchange(isOnTrans, false);
    if (!hud) return;
    hud->effectUltiReady->SetActive(false);
    hud->progUltimate->SetProgress(0);
    if (wasOnTrans || hud->cg_title->alpha >= 1) hud->twnAlpha_title->Restart();
}

void BaseCharacter::BurstWithPower() {
    isPlayingTrueFormAnim = true;
    PlayFocusPose();
    Run(StopTrueFormAnim());

    // An enemy that is transformed, in its own burst or knocked down is not interrupted.
    if (!bcEnemy->isOnTrans && !bcEnemy->isPlayingTrueFormAnim && !bcEnemy->isKnockdown()) {
        bcEnemy->StopAllActions(false);
        bcEnemy->PlayAnimGetHit(-1);
        bcEnemy->SetStun(kEnemyStunSeconds);
    }
    CameraFollow::instance()->ShakeCamera(kShakePower, kShakeSeconds);
    GameManager::instance()->PlaySlowMotionEffect(kSlowMotionScale, kSlowMotionSeconds);
    Replay(ultiGlow);
}

Routine BaseCharacter::StopTrueFormAnim() {
    co_await Wait::Seconds(kPoseSeconds);
    SetAnimatorTrigger("FocusEnd");
    // Until this is cleared, an enemy's burst cannot stun this fighter.
    isPlayingTrueFormAnim = false;
}

void BaseCharacter::LoseUlti() {
    if (!isOnTrans) return;
    usedTransSkill = true;
    // Leaves the change back to AdvanceTrueForm, which waits until the fighter is free, so the
    // present move is not cut off.
    currentTransDur = kLastInstant;
}

void BaseCharacter::AdvanceTrueForm(float dt) {
    // A step of 0 holds the timer still for an endless form. After the timer runs out, the form
    // lasts until the fighter is free to leave it.
    if (currentTransDur.Tick(isTransForever ? 0 : dt)) {
        if (!hud) return;
        hud->progUltimate->SetProgress(currentTransDur / sonicBlastData->transformDur);
        hud->effectUltiReady->SetFill(hud->progUltimate->progress());
    } else if (currentTransDur.IsDue() && IsFreeToLeaveTrueForm()) {
        DoTransformation(true, false);
    }
}

// Melee and heavy attacks always hold the form. A cast holds it too, unless the fighter is
// ethereal, idle or blocking.
bool BaseCharacter::IsFreeToLeaveTrueForm() const {
    if (isUsingHeavyAttack || _isAttackQueued || IsInAttackClip() || isUsingMelee) return false;
    const bool isCasting = currentMediumChargeTime > 0 || isReleasingMedium || _queuedSkillFireTimes >= 0;
    return isEthereal || !isCasting || isIdle() || isBlocking();
}
