/*
 * Turns button events from both pads into orders for the fighter in targetBC. Held left buttons
 * are kept in a list, and OnFrame repeats the newest one. A skill button begins an aim that
 * OnFrame first charges and then steers, until its release fires the skill. New presses are
 * refused while the player is blocked or the match is paused or not running, but releases still
 * update the held state, so no button stays stuck.
 */
#include "fighter/controls/CharController.h"

#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/collision/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"
#include "fighter/BaseCharacter.h"
#include "fighter/controls/AnalogControl.h"
#include "fighter/controls/AnalogControlV2Right.h"
#include "fighter/controls/AnalogRight_Button.h"
#include "match/GameManager.h"

namespace {

using LeftPad = AnalogControl;
using RightPad = AnalogControlV2Right;

/// The button of each skill slot.
constexpr std::array<int, 3> kSkillButtons{RightPad::kThrow, RightPad::kBeam, RightPad::kBomb};
constexpr float kShortestDash = 0.1f, kReachMargin = 0.01f;
constexpr float kLyingAimLift = 0.5f;
constexpr float kLockedIconAlpha = 0.33f, kLockedButtonAlpha = 0.25f;

/// Where a touch lands in the world: through the picture that the player sees now, framed as it would be drawn.
Vec3 Touched(Vec2 point) {
    Camera& camera = *Camera::Main();
    camera.Reframe();
    return camera.ScreenToWorld(point);
}

bool IsIdleOrDashing(const BaseCharacter& fighter) {
    return Contains(BaseCharacter::idleClipNames, fighter.currentClipName()) ||
           Contains(BaseCharacter::dashClipNames, fighter.currentClipName());
}

/// A fighter that is already too far out may still come back.
bool IsDashAllowed(const BaseCharacter& fighter, float toX) {
    // One end of the dash within the limit is enough. With a limit of 10 around 0, a dash from 9
    // to 15 passes, and so does 12 to 9, but 12 to 15 does not.
    const auto holdsForEither = [&](float middle, float limit) {
        return std::abs(fighter.Position().x - middle) < limit || std::abs(toX - middle) < limit;
    };
    return holdsForEither(fighter.bcEnemy->Position().x, GameManager::maxCharDistance - kReachMargin) &&
           holdsForEither(0, GameManager::mapWidth * 0.5f);
}

// Cuts the dash at the near edge of the enemy's hit box. With an enemy at 5 and a box 2 wide, a
// dash from 0 to 5 ends at 4 and one from 10 ends at 6, while a target of 3 is left alone.
float StopAtBodyOf(const BaseCharacter& enemy, float fromX, float toX) {
    const float halfWidth = enemy.hitBox->size.x / 2;
    if (fromX < toX) return std::min(toX, enemy.Position().x - halfWidth);
    if (fromX > toX) return std::max(toX, enemy.Position().x + halfWidth);
    return toX;
}

}  // namespace

REGISTER_BEHAVIOUR(CharController);

void CharController::Describe(Fields& fields) {
    REQUIRED_FIELDS(actrlLeft, actrlRightV2, analogContainer, skillLocks);
    OPTIONAL_FIELDS(isFreeTrackPressed, autoTrackDeadzone);
}

void CharController::OnActivate() {
    actrlLeft->EventOnButtonDown.Connect(this, [this](int id, bool isOrganic) { aLeft_onButtonDown(id, isOrganic); });
    actrlLeft->EventOnButtonUp.Connect(this, [this](int id) { aLeft_onButtonUp(id); });
    actrlRightV2->EventOnButtonDown.Connect(this, [this](int id, bool organic) { aRight_onButtonDown(id, organic); });
    actrlRightV2->EventOnButtonUp.Connect(this, [this](int id) { aRight_onButtonUp(id); });
    // Presses held before the activation must not carry on as orders.
    leftButtonsDown.clear();
    rightButtonDownIndex = TouchPad::kNone;
    StopAiming();
}

void CharController::UnsubscribeEvent() {
    for (const Ref<TouchPad>& pad : {Ref<TouchPad>(actrlLeft), Ref<TouchPad>(actrlRightV2)}) {
        // Either pad may already be gone when the events are disconnected.
        if (!pad) continue;
        pad->EventOnButtonDown.Disconnect(this);
        pad->EventOnButtonUp.Disconnect(this);
    }
}

// Fear blocks the player's orders just as the explicit flag does.
bool CharController::isBlocked() const { return _isBlocked || (targetBC && targetBC->curFearDur() > 0); }

bool CharController::RefusesPress() const {
    return isBlocked() || !GameManager::isGameStarted || GameManager::instance()->isPaused;
}

void CharController::OnFrame() {
    // Ticks ahead of the checks, so the cooldown runs down even while orders are blocked.
    dashCooldown.Tick(Time::Delta());
    if (!GameManager::isGameStarted) return;
    // Letting go of the newest button makes the one pressed before it active again, if it is still
    // held.
    if (!isBlocked() && !leftButtonsDown.empty() && actrlLeft->isJoystick) RepeatLeftOrder(leftButtonsDown.back());
    if (!isAnalogOffBtnDown && !isFreeTrackPressed) return;
    // A positive multiplier means that a charge is under way and can be aimed. Until then each
    // frame tries to start one, so a button pressed too early takes effect as soon as the fighter
    // can charge.
    if (targetBC->totalMedChargeMult() > 0) {
        Aim();
    } else {
        TryStartCharge();
    }
}

void CharController::aLeft_onButtonDown(int index, bool isOrganic) {
    if (RefusesPress()) return;
    // Taking the id out first keeps it in the list once and moves it to the end, where OnFrame
    // looks for the newest.
    RemoveFirst(leftButtonsDown, index);
    leftButtonsDown.push_back(index);
    // The first press can raise the shield out of a dash, whereas the repeat in RepeatLeftOrder
    // needs an idle clip.
    if (index == LeftPad::kCentre && isOrganic && !targetBC->isUsingMiniShield && IsIdleOrDashing(*targetBC)) {
        targetBC->UseMiniShield();
    }
}

void CharController::aLeft_onButtonUp(int index) {
    RemoveFirst(leftButtonsDown, index);
    // Letting go of any left button lowers the shield, not just the centre one.
    if (GameManager::isGameStarted && targetBC->isUsingMiniShield) targetBC->StopUsingMiniShield();
}

void CharController::RepeatLeftOrder(int index) {
    const Vec3 position = targetBC->Position();
    const int level = targetBC->heightLevel();
    switch (index) {
        case LeftPad::kCentre:
            if (!targetBC->isUsingMiniShield && Contains(BaseCharacter::idleClipNames, targetBC->currentClipName())) {
                targetBC->UseMiniShield();
            }
            break;
        // Each repeat aims a fixed step ahead of the present position, and the cooldown in
        // DashToClick spaces the steps out.
        case LeftPad::kToRight: DashToClick(false, position + kRight * minAnalogDashRange); break;
        case LeftPad::kToLeft: DashToClick(false, position - kRight * minAnalogDashRange); break;
        case LeftPad::kDown:
            // Keeping the fighter's own x makes the distance 0, so DashToClick treats this as a
            // change of height. Down from level 2 leads to height1, and from level 1 to height0.
            DashToClick(false, {position.x, level == 2 ? GameManager::height1 : GameManager::height0, 0});
            break;
        case LeftPad::kUpward:
            DashToClick(false, {position.x, level == 0 ? GameManager::height1 : GameManager::height2, 0});
            break;
    }
}

void CharController::aRight_onButtonDown(int index, bool /*isOrganic*/) {
    if (RefusesPress()) return;
    // While this is set, DashToClick turns down dashes that are not attacks.
    rightButtonDownIndex = index;
    switch (index) {
        case RightPad::kAttack:
        case RightPad::kHeavy: OrderMelee(index == RightPad::kHeavy); break;
        case RightPad::kThrow:
        case RightPad::kBeam:
        // The position in kSkillButtons is the slot: kThrow gives 0, kBeam 1 and kBomb 2.
        case RightPad::kBomb: StartAiming(IndexOf(kSkillButtons, index)); break;
        case RightPad::kTrueForm: targetBC->OnClickTrueForm(); break;
        case RightPad::kSonicBlast: targetBC->UseSkillSonicBlast(false, false); break;
    }
}

void CharController::aRight_onButtonUp(int index) {
    // Releasing an older button must not clear a newer one that is still held.
    if (index == rightButtonDownIndex) rightButtonDownIndex = TouchPad::kNone;
    if (!Contains(kSkillButtons, index)) return;
    // Reads isAutoTrack before StopAiming clears it. Without a charge there is nothing to fire,
    // and the release only ends the aim.
    if (GameManager::isGameStarted && targetBC->currentMediumChargeTime >= 0) targetBC->ReleaseMedium(isAutoTrack);
    StopAiming();
}

void CharController::OrderMelee(bool prefersHeavy) {
    if (targetBC->IsWeaponAway()) return;
    // While the heavy attack is cooling down, the press becomes an ordinary melee dash at the
    // enemy.
    if (prefersHeavy && !targetBC->CheckSkillCoolingDown("Heavy Attack")) {
        targetBC->UseHeavyAttack(false);
    } else {
        DashToClick(true, targetBC->bcEnemy->Position());
    }
}

void CharController::StartAiming(int slot) {
    targetBC->SetSelectedSkillSlot(slot);
    // Remembers the slot that was asked for: TryStartCharge waits until the fighter's selected
    // slot matches it.
    targetBC->tmpSelectedSkillSLot = slot;
    isAutoTrack = isAnalogOffBtnDown = true;
    oriAutoTrackMousePos = actrlRightV2->currentTouch().position;
}

void CharController::StopAiming() {
    isAutoTrack = isAnalogOffBtnDown = false;
    oriAutoTrackMousePos = Vec2(0);
}

// Aiming starts out locked on the enemy. Dragging the finger further than autoTrackDeadzone
// releases the lock, and from the next call the shot follows the finger. The lock does not come
// back until StartAiming runs again.
void CharController::Aim() {
    const Vec2 finger = actrlRightV2->currentTouch().position;
    if (!isAutoTrack) {
        const Vec2 pointer = isFreeTrackPressed ? Input::PointerPosition() : finger;
        targetBC->SetTargetFirePos(Touched(pointer));
    } else if (oriAutoTrackMousePos != Vec2(0) && Distance(finger, oriAutoTrackMousePos) > autoTrackDeadzone) {
        isAutoTrack = false;
    } else {
        const BaseCharacter& enemy = *targetBC->bcEnemy;
        // A fighter lying down is aimed at half a unit higher.
        const float lift = enemy.isKnockdown() ? kLyingAimLift : 0;
        targetBC->SetTargetFirePos(enemy.Position() + WithZ(enemy.hitBox->Offset()) + kUp * lift);
    }
}

void CharController::TryStartCharge() {
    BaseCharacter& fighter = *targetBC;
    if (fighter.currentMediumChargeTime > 0 || fighter.tmpSelectedSkillSLot != fighter.SelectedSkillSlot()) return;
    // A light hit does not prevent a charge, so clips of that kind are accepted next to idling and
    // dashing.
    if (!IsIdleOrDashing(fighter) && !Contains(BaseCharacter::lightHitClipNames, fighter.currentClipName())) return;
    if (fighter.DistanceToEnemy() > GameManager::maxCharDistance || fighter.bcEnemy->isDead) return;
    // Movement is stopped first, so that the fighter does not go on dashing while it charges.
    fighter.StopAllMovements();
    fighter.StartChargingMedium();
}

void CharController::DashToClick(bool isAttack, Vec3 clickedPos) {
    const BaseCharacter& fighter = *targetBC;
    if (fighter.currentMediumChargeTime > 0 || fighter.isReleasingMedium || fighter.remainingKiblastShots() > 0) return;
    // Attacks pass while a right button is held, since that button is what ordered them; dashes
    // from the left pad have to wait.
    if (dashCooldown.IsRunning() || (!isAttack && rightButtonDownIndex != TouchPad::kNone)) return;
    // The cooldown starts even if the order comes to nothing below, which also limits how often a
    // held button is tried.
    dashCooldown = ConfigManager::dashCooldown;
    if (fighter.currentClipName() == "Attack") return;

    // A zero position stands for none given, and the pointer is used in its place.
    if (clickedPos == Vec3(0)) clickedPos = Touched(Input::PointerPosition());
    const float distance = std::abs(clickedPos.x - fighter.Position().x);
    // A click almost straight above or below means another height. If the level is already right,
    // the order goes on as a dash.
    if (distance <= changeHeightXoffset && ChangeHeightToward(clickedPos.y)) return;
    // An attack goes through at any distance, even from right beside the enemy, while a plain dash
    // needs more than 0.1.
    if (isAttack || distance > kShortestDash) DashAlongLevel(isAttack, clickedPos.x);
}

bool CharController::ChangeHeightToward(float y) {
    static constexpr std::array kEnlargeZone{GameManager::EnlargeZone0, GameManager::EnlargeZone1,
                                             GameManager::EnlargeZone2};
    const int level = y <= GameManager::hitZoneLevel0 ? 0 : y <= GameManager::hitZoneLevel1 ? 1 : 2;
    // Returning false lets DashToClick try a dash along the level instead.
    if (level == targetBC->heightLevel()) return false;
    targetBC->ToZone(level);
    At(kEnlargeZone, level)();
    return true;
}

void CharController::DashAlongLevel(bool isAttack, float x) {
    BaseCharacter& fighter = *targetBC;
    if (!IsDashAllowed(fighter, x)) {
        // A dash that would lead out of bounds raises the shield instead of moving the fighter.
        fighter.UseMiniShield();
        return;
    }
    if (fighter.isUsingMiniShield) fighter.StopUsingMiniShield();
    if (isAttack) {
        // No melee dash starts during the rest after an attack or while the enemy is between
        // heights, where its level is about to change.
        if (fighter.currentAttackRestTime.IsRunning() || fighter.bcEnemy->isChangingHeight) return;
        x = StopAtBodyOf(*fighter.bcEnemy, fighter.Position().x, x);
    }
    fighter.DashTo({x, fighter.Position().y, 0}, false, isAttack);
}

void CharController::SetSkillUnlock(int index, bool isUnlocked) {
    const Ref<SceneObject> lock = At(skillLocks, index);
    lock->SetActive(!isUnlocked);
    // The button is found through the lock's parent, so the two must stay under the same parent in
    // the scene.
    const Ref<SceneObject> button = lock->Parent()->GetInChildren<AnalogRight_Button>()->Object();
    button->Find("Icon")->Get<Image>()->SetAlpha(isUnlocked ? 1 : kLockedIconAlpha);
    button->Get<UiGroup>()->alpha = isUnlocked ? 1 : kLockedButtonAlpha;
}

bool CharController::isMouseNearEdge() const {
    constexpr float kMargin = ConfigManager::screenWidthFingerPercent * kScreenWidth;
    return Input::PointerPosition().x < kMargin || Input::PointerPosition().x > kScreenWidth - kMargin;
}
