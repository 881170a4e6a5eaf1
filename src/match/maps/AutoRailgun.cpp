/*
 * Runs a turret as a computer-driven fighter that is left with its beam alone. OnCreate fixes its
 * traits, Spawn takes the enemy's stats and starts the AI, and the charge and release overrides
 * swap the sprite of the beam's aiming laser and switch the inset. The laser is looked up at the
 * start of a charge, so ReleaseMedium has one to work on only after StartChargingMedium.
 */
#include "match/maps/AutoRailgun.h"

#include "engine/Engine.h"
#include "engine/collision/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "match/GameManager.h"
#include "match/camera/CameraFollow.h"
#include "match/effects/MediumCharge.h"
#include "skills/ai/AIController.h"

REGISTER_BEHAVIOUR(AutoRailgun);

namespace {

// TakeCurrentEnemy gives char1 to team 0 and char0 to any other team, so 2 aims the turret at
// char0.
constexpr int kHazardTeam = 2;
constexpr float kTrackingSpeed = 0.05f, kTrackingRecoverSpeed = 0.1f;
/// The inset shows only when the laser starts farther than this outside the view.
constexpr Vec2 kInsetMargin{2, 2};

}  // namespace

void AutoRailgun::Describe(Fields& fields) {
    BaseCharacter::Describe(fields);
    REQUIRED_FIELDS(camRailgun, sprLaserTrack, sprLaserFire);
}

void AutoRailgun::OnCreate() {
    teamId = kHazardTeam;
    trackingSpeed = kTrackingSpeed;
    trackingRecoverSpeed = kTrackingRecoverSpeed;
    instantTracking = false;
    canMove = canBeHooked = setCamTargetOnSpawn = false;
    AllowBeamOnly();
    isProtected = isImmortal = ignoreRangeRestriction = true;
    BaseCharacter::OnCreate();
}

void AutoRailgun::OnStart() {
    BaseCharacter::OnStart();
    Spawn();
}

void AutoRailgun::Spawn() {
    // The enemy and the stats are in place before the base spawn runs.
    TakeCurrentEnemy();
    heroStats = GameManager::SetUp().char1stats;
    BaseCharacter::Spawn();
    ShowInset(false);
    AllowBeamOnly();  // Loading the stats opens and closes skills by power rating.
    hitBox->SetEnabled(false);
    StartAI(AIController::kTopLevel);
    // The limits come after StartAI, which applies a difficulty level and initialises the
    // controller.
    RestrictAIToBeam();
}

void AutoRailgun::OnLateFrame() {
    HazardFighter::OnLateFrame();
    if (aimLaser) aimLaser->SetEnabled(isChargingMedium || isReleasingMedium);
}

void AutoRailgun::AllowBeamOnly() {
    canSkill1 = true;
    canSkill0 = canSkill2 = canShield = isTransUnlocked = false;
}

void AutoRailgun::RestrictAIToBeam() {
    myAI->minOffensePrio = 1;
    myAI->canShootAtAnyRange = myAI->alwaysMaxCharge = true;
    // The AI's flags count skills from 1 and the fighter's from 0, so this one pairs with
    // canSkill1 in AllowBeamOnly.
    myAI->canUseSkill2 = true;
    myAI->canUseSkill1 = myAI->canUseSkill3 = false;
    myAI->enableMelee = myAI->canUseShield = myAI->canUseHeavy = myAI->canDefMultiKnockdown = false;
}

void AutoRailgun::StartChargingMedium() {
    BaseCharacter::StartChargingMedium();
    // With no charge effect the laser is null, and the later steps that use it are skipped.
    aimLaser = mediumCharge.empty() ? nullptr : mediumCharge.front()->Object()->GetInChildren<SpriteRenderer>();
    if (aimLaser) aimLaser->sprite = sprLaserTrack;
    // Ends the inset that the previous shot may have opened.
    ShowInset(false);
}

void AutoRailgun::ReleaseMedium(bool autoAim) {
    BaseCharacter::ReleaseMedium(autoAim);
    if (!aimLaser) return;
    aimLaser->sprite = sprLaserFire;
    if (CameraFollow::IsOutsideCam(Flat(aimLaser->Position()), kInsetMargin)) ShowInset(true);
}

void AutoRailgun::ShowInset(bool isShown) {
    camRailgun->SetActive(isShown);
    for (const Ref<SceneObject>& sign : {GameManager::instance()->camPIP, GameManager::instance()->objWarningPIP}) {
        if (sign) sign->SetActive(isShown);
    }
}
