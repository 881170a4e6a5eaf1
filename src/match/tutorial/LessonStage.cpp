/*
 * Sets up each lesson step: which moves the player has, what the opponent does, and where the
 * focus window and the hand point. CloseGates shuts the player's moves and stops the AI; Prepare
 * then opens what the action needs without shutting those moves again, so it relies on CloseGates
 * having run. Conclude ends what a step left going, such as a charged bomb, and returns how long
 * to watch the result. The methods are const because what they change belongs to the fighters, the
 * AI, the controls and the TutorialManager, where it outlasts the call.
 */
#include "match/tutorial/LessonStage.h"

#include "data/HeroStats.h"
#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/collision/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiQuery.h"
#include "fighter/AttackBox.h"
#include "fighter/BaseCharacter.h"
#include "fighter/controls/AnalogControl.h"
#include "fighter/controls/AnalogControlV2Right.h"
#include "fighter/controls/AnalogRight_Button.h"
#include "fighter/controls/CharController.h"
#include "match/GameManager.h"
#include "match/camera/CameraFollow.h"
#include "match/hud/CharHud.h"
#include "match/tutorial/BoxedMask.h"
#include "match/tutorial/HandTarget.h"
#include "match/tutorial/TutorialManager.h"
#include "menus/ProgressBar.h"
#include "skills/BombTarget.h"
#include "skills/ai/AIController.h"

using enum TutorialAction;

namespace {

constexpr int kThrowSlot = 0, kBombSlot = 2;
constexpr float kForwardDash = 3.5f, kVolleyRange = 4;
constexpr float kLowMana = 0.2f, kSoftenedDamage = 0.33f;
constexpr float kLastInstant = 0.001f;
constexpr float kBlockableCharge = 2;
/// The energy lesson's bar fills from empty in this long with no hit at all; hits only make it quicker.
constexpr float kUltiOnItsOwnSeconds = 15;
/// Time to read a step's dialog before the opponent does what the step teaches to meet.
constexpr float kReadingSeconds = 2;
/// The opponent's true form is charged when the free fight begins; the player gets the first moves.
constexpr float kFreeFightGrace = 2.5f;

/// The swipe's window holds the whole left pad with its key labels, not only the band of the swipe.
constexpr Vec2 kSwipeWindow{340, 340};
/// Around a bar of the HUD, whose window holds the whole bar and no more.
constexpr Vec2 kBarMargin{40, 36};
/// Along a swipe from the middle of the left pad; the glove's path leans toward the direction taught, so that it ends
/// on that direction's arrow and key and spends little of its stroke over the middle's block key.
constexpr float kDirectionReach = 100, kSwipeStart = -60, kSwipeLean = 40;

constexpr int kBeamHitsToLearn = 3;

constexpr int kReaperLevel = 1, kReaperUpgrades = 19;
constexpr float kReaperDistance = 3;
constexpr float kReaperChargeRate = 2, kReaperDamage = 3, kReaperExpShare = 0.1f;

std::shared_ptr<HeroStats> StatsOf(const std::string& heroId, int level, int upgrades) {
    return HeroStats::GetLinearHeroStats(heroId, GameType::Training, "", nullptr, 1, level, upgrades);
}

/// How long the result of an action is watched before the next step.
float LingerAfter(TutorialAction action) {
    switch (action) {
        case ChargeUlti: return 0.3f;
        case WaitTillEnemyDies: return 0.5f;
        case FireSkill1Quick:
        case UseTrans: return 0.7f;
        case AttackMelee:
        case UseSpecialAbility: return 1;
        case UseShield: return 1.2f;
        case FireSkill1Full:
        case FireSkill2Quick:
        case FireSkill3Quick: return 1.5f;
        // The blast's throw is over before the reaper comes in, so that it can stand on the enemy's side of the player.
        case DestroyPortal: return 1.6f;
        default: return 0;
    }
}

}  // namespace

// Everything is bound here, so both fighters, the AI and the controls must exist by now. `foe`
// stays with the fighter that was `char1` at this moment; it does not follow when the match takes
// another, so a step that means the new opponent needs a stage built after the change.
LessonStage::LessonStage(TutorialManager& lessons)
    : tutorial(lessons),
      match(*GameManager::instance()),
      player(*match.char0),
      foe(*match.char1),
      ai(*match.aiCtrl),
      pad(*match.charCtrl->actrlRightV2) {}

void LessonStage::CloseGates() const {
    ai.SetActive(false);
    ai.ApplyDifLevel(1, true);
    ai.canShootAtAnyRange = true;
    ai.alwaysMaxCharge = false;
    player.canMoveFree = true;
    player.canMoveX = player.canMoveY0 = player.canMoveY1 = player.canMoveY2 = false;
    player.canShield = player.canHeavy = player.canSkill0 = player.canSkill1 = player.canSkill2 = false;
    // A landing range left by an earlier step would otherwise still bind the next dash.
    player.dashXOverride.reset();
    match.charCtrl->canDragAim = false;
}

// Mana drops to a fifth, so 20 of 100, and without regeneration it does not creep back up by
// itself while the player reads.
void LessonStage::FocusManaBar() const {
    FocusAround(*player.hud->progMP->Object());
    player.SetMana(kLowMana * player.maxMana);
    player.genMPPerSec = 0;
}

// Each action is handled in one of the five methods and falls through the others, so their order
// does not matter. An action that none of them knows changes nothing.
void LessonStage::Prepare(TutorialAction action) const {
    PrepareMovement(action);
    PrepareSkills(action);
    PrepareCloseCombat(action);
    PrepareTrueForm(action);
    PrepareFinale(action);
}

float LessonStage::Conclude(TutorialAction action) const {
    switch (action) {
        case MoveBackward:
        // Both steps had the opponent start charging its bomb in their preparation; it lets go
        // only once the player has done what was asked.
        case UseShield: foe.ReleaseMedium(false); break;
        case UseTrans:
            // PrepareSpecialAbility opens skills from these slots, so clearing this one keeps it
            // from opening the bomb for this fighter.
            if (player.Name() == "GokuMaster") At(player.transSkillSlots, kBombSlot) = false;
            break;
        case UseSpecialAbility: foe.isTransForever = false; break;
        // The camera turns to the portal already here, before DestroyPortal makes it the match's
        // opponent.
        case WaitTillEnemyDies: CameraFollow::instance()->targetEnemy = tutorial.hellPortal->Object(); break;
        default: break;
    }
    return LingerAfter(action);
}

// Raises the block for a player whose finger is on the middle of the left pad, going by the
// button's state at the time of the call.
void LessonStage::TakeHeldBlock() const {
    const CharController& controls = *match.charCtrl;
    if (controls.actrlLeft->buttonDown != AnalogControl::kCentre || controls.isBlocked()) return;
    // Only an idle fighter takes the block, so no dash, blow or fall is cut short, and a block
    // already up is not started again.
    if (player.isUsingMiniShield || !Contains(BaseCharacter::idleClipNames, player.currentClipName())) return;
    player.UseMiniShield();
}

// `seconds` is the time since the last call: 3 seconds add 0.2 to the charge, on top of what hits
// have given. True once the bar is full.
bool LessonStage::ChargeUltiOnItsOwn(float seconds) const {
    player.SetUltiCharge(player.ultiCharge() + seconds / kUltiOnItsOwnSeconds);
    return player.ultiCharge() >= 1;
}

void LessonStage::PrepareMovement(TutorialAction action) const {
    switch (action) {
        case MoveBackward:
            foe.canSkill1 = true;
            AimFoeBomb();
            ChargeFoeBomb();
            DashOnlyTo(player.spawnX);
            // The shortest dash is made as long as the way back, so even a small drag covers it:
            // from x = 1 to a spawn point at -2 that is 3. The value is static and stays until
            // another step sets it.
            CharController::minAnalogDashRange = std::abs(player.Position().x - player.spawnX);
            return PointAlongLeftPad(-1);
        case MoveForward:
            // Landing point and shortest dash agree for a player who stands at the spawn point:
            // from -2 the dash of 3.5 ends at 1.5.
            DashOnlyTo(player.spawnX + kForwardDash);
            CharController::minAnalogDashRange = kForwardDash;
            return PointAlongLeftPad(1);
        case MoveUp: player.canMoveY1 = true; return Focus(LeftPadButton(AnalogControl::kUpward));
        case MoveDown: player.canMoveY0 = true; return Focus(LeftPadButton(AnalogControl::kDown));
        default: return;
    }
}

void LessonStage::PrepareSkills(TutorialAction action) const {
    switch (action) {
        case SelectSkill1: player.canSkill0 = true; return;
        case SelectSkill2: player.canSkill1 = true; return;
        case SelectSkill3: player.canSkill2 = true; return;
        case FireSkill1Quick: return PrepareVolley(false);
        case FireSkill1Full: return PrepareVolley(true);
        case FireSkill2Quick:
            player.canSkill1 = true;
            Focus(pad.btnBeam->Position());
            return tutorial.hand->PlayAnimTap(false);
        case FireSkill2Full:
            // This step is finished by a fully charged beam that lands, which the listener
            // reports, and not by the shot itself.
            HearBeamHits();
            player.canSkill1 = player.canChargeSkill = true;
            foe.genHPPerSec = 0;
            Focus(pad.btnBeam->Position());
            return tutorial.hand->PlayAnimHold();
        case Hit3Times:
            HearBeamHits();
            player.canSkill1 = true;
            // The listener counts into this, so the three hits are counted from the start of this
            // step.
            tutorial.kameHitTimes = 0;
            // The opponent moves about as a target but neither strikes nor shoots.
            KeepFoeAtRange(false);
            ai.InitAI(true);
            ai.SetActive(true);
            return Focus(pad.btnBeam->Position());
        case FireSkill3Quick:
            player.canSkill2 = true;
            Focus(pad.btnBomb->Position());
            return tutorial.hand->PlayAnimTap(false);
        case FireSkill3Full:
            player.canSkill2 = true;
            GroundFoe();
            return Focus(pad.btnBomb->Position());
        default: return;
    }
}

void LessonStage::PrepareCloseCombat(TutorialAction action) const {
    switch (action) {
        case UseShield: return PrepareSonicBlast();
        case UseBlock: return PrepareBlock();
        case ApproachMelee:
            // Half the gap is both the shortest dash and the only one allowed: with 6 between the
            // fighters, the player lands 3 closer.
            player.minDashRangeOverride = player.DistanceToEnemy() / 2;
            DashOnlyTo(player.Position().x + player.minDashRangeOverride);
            GroundFoe();
            return Focus(pad.btnDashMelee->Position());
        case AttackMelee:
            player.canMoveX = true;
            // A true range this time, from the spawn point up to the opponent, where DashOnlyTo
            // would allow a single spot.
            player.dashXOverride = {player.spawnX, foe.Position().x};
            GroundFoe();
            Focus(pad.btnDashMelee->Position());
            return tutorial.hand->PlayAnimTap(false);
        case ApproachHeavy:
            DashOnlyTo(player.spawnX);
            CharController::minAnalogDashRange = std::abs(player.Position().x - player.spawnX);
            GroundFoe();
            return Focus(LeftPadButton(AnalogControl::kToLeft));
        case UseHeavy:
            player.canMoveX = player.canHeavy = true;
            GroundFoe();
            Focus(pad.btnDashMelee->Position());
            // With both ends at zero the glove stays on the button and only its fade plays.
            return tutorial.hand->PlayAnimSwipe(Vec2(0), Vec2(0));
        default: return;
    }
}

void LessonStage::PrepareTrueForm(TutorialAction action) const {
    switch (action) {
        case ChargeUlti: return PrepareChargeUlti();
        case UseTrans:
            Log::Info(Format("TUT USETRANS ({}, {})", pad.btnUlti->Position().x, pad.btnUlti->Position().y));
            player.isTransForever = player.isTransUnlocked = true;
            return Focus(pad.btnUlti->Position());
        case UseSpecialAbility: return PrepareSpecialAbility();
        case EnemyTransform:
            // StartFoeShooting locks the true form, so it is unlocked again before the change. It
            // then lasts until Conclude ends it after UseSpecialAbility.
            foe.isTransUnlocked = foe.isTransForever = true;
            foe.SetUltiCharge(1);
            foe.DoTransformation(false, false);
            return;
        default: return;
    }
}

void LessonStage::PrepareFinale(TutorialAction action) const {
    switch (action) {
        case WaitTillEnemyDies:
            // Comes first, as it restores the gates; the level and the damage set below then have
            // the last word.
            StartFreeFight(1);
            ai.ApplyDifLevel(0, false);
            // Takes back the softened damage of the energy and special ability steps.
            player.damageTakenMult = foe.damageTakenMult = 1;
            ai.SetActive(false);
            return tutorial.HoldFoeFire(kFreeFightGrace);
        case DestroyPortal:
            StartFreeFight(0);
            // The portal can be hit from here on and becomes the match's opponent, while `foe` in
            // this stage still names the former one.
            tutorial.hellPortal->hitBox->SetEnabled(true);
            return match.SetChar1(tutorial.hellPortal, StatsOf("HellPortal", 0, 0));
        case TutorialAction::SpawnReaper: return SpawnReaper();
        case ActivateReaper: return UnleashReaper();
        default: return;
    }
}

// Serves two steps, and both connect it, so the old connection is dropped first or each hit would
// count twice. The listener holds the manager and not this stage, so it does not depend on the
// stage living on.
void LessonStage::HearBeamHits() const {
    TutorialManager* lessons = &tutorial;
    foe.onFeltHit.Disconnect(lessons);
    foe.onFeltHit.Connect(lessons, [lessons](const AttackBox& attack) {
        if (!TutorialManager::IsTutorialOn() || !attack.IsSkillType("kame")) return;
        // Outside the counting step, a beam counts only at its full charge; anything below the
        // maximum is passed over.
        if (!TutorialManager::IsAwaiting(Hit3Times)) {
            if (attack.powerMult == attack.maxPowerMult) TutorialManager::OnFinishAction(FireSkill2Full);
        } else if (!attack.isMelee && ++lessons->kameHitTimes >= kBeamHitsToLearn) {
            // Reached at the third beam hit: the first two raise the counter to 1 and 2, and melee
            // hits leave it alone.
            TutorialManager::OnFinishAction(Hit3Times);
        }
    });
}

// Charging is allowed only in the charged lesson, so the quick one cannot be answered with a held
// shot. The opponent is brought to 4 ahead of the player: for a player at -2, to x = 2.
void LessonStage::PrepareVolley(bool isCharged) const {
    player.canSkill0 = true;
    player.canChargeSkill = isCharged;
    foe.ForceDashTo(player.Position().x + kVolleyRange, 1);
    Focus(pad.btnScatter->Position());
    isCharged ? tutorial.hand->PlayAnimHold() : tutorial.hand->PlayAnimTap(false);
}

void LessonStage::PrepareSonicBlast() const {
    AimFoeBomb();
    // Idle and free of stun before the charge begins, whatever the last step did to the opponent.
    foe.SetIdle();
    foe.currentStunTime = -1;
    ChargeFoeBomb();
    // The skill the step asks for must be ready, so a cooldown still running is cut to its last
    // thousandth of a second and ends by itself.
    if (player.CheckSkillCoolingDown(player.sonicId)) player.skillsCooldown.value()[player.sonicId] = kLastInstant;
    player.canShield = true;
    Focus(pad.btnShield->Position());
    tutorial.hand->PlayAnimTap(false);
}

void LessonStage::PrepareBlock() const {
    KeepFoeAtRange(true);
    ai.InitAI(true);
    // The clamp is lifted first, so that it does not cut short the dash back to the spawn point.
    foe.isDashClamped = false;
    foe.DashTo({foe.spawnX, foe.Position().y, foe.Position().z}, false, false);
    ai.targetMedMultOverride = kBlockableCharge;
    StartFoeShooting(kReadingSeconds);
    // StartFoeShooting has shut the bomb already, so with this the throw is the one skill slot
    // left to the opponent.
    foe.canSkill1 = false;
}

void LessonStage::PrepareChargeUlti() const {
    player.canShield = player.isTransUnlocked = true;
    // The player is under fire at the AI's top level for as long as the bar takes to fill, so a
    // blow of 30 costs only about 10.
    player.damageTakenMult = kSoftenedDamage;
    ai.InitAI(true);
    ai.ApplyDifLevel(AIController::kTopLevel, true);
    KeepFoeAtRange(true);
    StartFoeShooting();
    ai.alwaysMaxCharge = true;
    // Unlike in the block lesson, the opponent may use its second skill here, and it charges to
    // the maximum.
    foe.canSkill1 = true;
    FocusAround(*player.hud->progUltimate->Object());
}

void LessonStage::PrepareSpecialAbility() const {
    foe.genHPPerSec = 0;
    foe.damageTakenMult = kSoftenedDamage;
    // Adds the skills of the true form to those already open; a slot that is false there shuts
    // nothing.
    player.canSkill0 |= player.transSkillSlots[0];
    player.canSkill1 |= player.transSkillSlots[1];
    player.canSkill2 |= player.transSkillSlots[2];
    if (player.Name() == "Hulk" || player.Name() == "Vivi") player.canHeavy = player.canMoveX = true;
    // A negative index means that there is no button to point at, and looking it up would fail.
    if (pad.ultiButtonIndex >= 0) Focus(At(pad.twnAlpha_Highlights_g, pad.ultiButtonIndex)->Position());
}

// Both ends of the range are the same, so a dash ends at `x` however far the player swipes.
void LessonStage::DashOnlyTo(float x) const {
    player.canMoveX = true;
    player.dashXOverride = {x, x};
}

void LessonStage::GroundFoe() const {
    if (foe.heightLevel() != 0) foe.ToZone(0);
}

// Kept apart from ChargeFoeBomb so that PrepareSonicBlast can clear the opponent's stun between
// the two.
void LessonStage::AimFoeBomb() const {
    foe.canSkill2 = true;
    foe.SetTargetFirePos(player.Position());
    foe.SetSelectedSkillSlot(kBombSlot);
    foe.StopAllMovements();
}

void LessonStage::ChargeFoeBomb() const {
    foe.StartChargingMedium();
    foe.objBombTarget->StartTracking(true);
}

// Without `shoots` the opponent has no attack left and only moves; with it, it fights from afar
// with its skills alone.
void LessonStage::KeepFoeAtRange(bool shoots) const {
    ai.enableMelee = false;
    ai.enableSkills = shoots;
    ai.randomHeightChance = 1;
    if (shoots) ai.canUseHeavyRange = false;
}

void LessonStage::StartFoeShooting(float after) const {
    ai.canKnockdown = false;
    foe.SetSelectedSkillSlot(kThrowSlot);
    foe.canSkill2 = foe.canMoveY = false;
    // Its taunt is the first to show its true form; the free fight gives back what the match allows.
    foe.isTransUnlocked = false;
    ai.forceAimOffsetY = 0;
    // With a wait, the start of the fire is left to the manager, and the AI is not switched on
    // here.
    if (after > 0) return tutorial.HoldFoeFire(after);
    ai.SetActive(true);
    ai.StartSkillPursuit();
}

// The gates are restored before the flags are set, so these hold whatever the restoring brings
// back. Neither a knockout of the player nor the clock can end the match from here.
void LessonStage::StartFreeFight(float playerRegeneration) const {
    tutorial.gates.Restore();
    player.canDie = false;
    player.genHPPerSec = playerRegeneration;
    match.canTimeout = false;
}

void LessonStage::SpawnReaper() const {
    match.ForceSpawnChar1("Blood1", StatsOf("Blood1", kReaperLevel, kReaperUpgrades));
    // Taken from the match again, since `foe` still names the fighter that stood here before.
    BaseCharacter& reaper = *match.char1;
    reaper.hud->Sync();
    // On the enemy's side of the player, as the bars above show the two.
    const float edge = GameManager::mapWidth / 2;
    // Never left of the centre nor past the edge. With an edge at 10, a player at 2 gets the
    // reaper at 5, one at -8 gets it at 0, and one at 9 gets it at 10.
    const float x = std::clamp(player.Position().x + kReaperDistance, 0.0f, edge);
    reaper.Object()->SetPosition({x, GameManager::height0, 0});
    reaper.ShowTelePrepAt(Flat(reaper.Position()));
}

void LessonStage::UnleashReaper() const {
    // Stored with the gates, and not applied to the AI here.
    tutorial.gates.aiLevel = AIController::kTopLevel;
    foe.ultiChargeAddRate = kReaperChargeRate;
    // The reaper cannot die, the player can and the clock is off, so the player's loss is the only
    // end left. Until then 100 damage costs the reaper 33, and a blow of its own worth 10 deals
    // 30.
    foe.canDie = false;
    foe.damageTakenMult = kSoftenedDamage;
    foe.damageDealtMult = kReaperDamage;
    player.canDie = true;
    player.genHPPerSec = 0;
    match.canTimeout = false;
    match.expMult = kReaperExpShare;
}

void LessonStage::Focus(Vec3 position, Vec2 size, Vec3 offset) const {
    tutorial.focusBox->FocusOn(WithZ(Flat(position)), size, true, false, offset);
}

void LessonStage::FocusAround(const SceneObject& bar) const {
    const Box box = UiQuery::ScreenBox(bar);
    // The margin is for both sides together: a bar of 300 by 24 units gets a window of 340 by 60,
    // which is 20 and 18 beyond it on each side.
    Focus(WithZ(box.Centre()), box.Size() / Canvas::kPixelsPerUnit + kBarMargin);
}

// The pad itself, and not its middle's highlight, which the knob carries along while a direction is held.
Vec3 LessonStage::LeftPadCentre() const { return match.charCtrl->actrlLeft->Object()->Position(); }

// A direction's step frames the button where the pad draws it, which lies closer to the middle than a fixed reach.
Vec3 LessonStage::LeftPadButton(int id) const { return At(match.charCtrl->actrlLeft->imgHighlights, id)->Position(); }

// `direction` is 1 for right and -1 for left and mirrors every number: to the right the hand is
// shifted by 40 and strokes from -60 to 100, to the left by -40 and from 60 to -100.
void LessonStage::PointAlongLeftPad(float direction) const {
    Focus(LeftPadCentre(), kSwipeWindow);
    tutorial.focusBox->PointHand(HandSide::Below, nullptr, {direction * kSwipeLean, 0, 0});
    tutorial.hand->PlayAnimSwipe({direction * kSwipeStart, 0}, {direction * kDirectionReach, 0});
}
