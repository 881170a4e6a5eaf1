/*
 * Sends the dragons out first and lets the beam follow a moment later. GetLaunchDelay does the
 * preparation, because Launch calls it once the beam is measured and before the shot itself.
 * OnFrame then keeps the dragons' target on the beam's end.
 */
#include "skills/ultimates/Ulti_Fire0.h"

#include "data/PoolManager.h"
#include "engine/Engine.h"
#include "fighter/BaseCharacter.h"
#include "match/GameManager.h"
#include "match/effects/LineBeamAnimator.h"
#include "skills/Spotlight.h"
#include "skills/ultimates/KameDragon.h"

REGISTER_BEHAVIOUR(Ulti_Fire0);

namespace {

constexpr Spotlight kSpotlight{.timeScale = 0.1f, .slowFor = 1, .dimFade = 0.4f, .dimFor = 0.4f};
constexpr float kDragonsHeadStart = 0.04f;
constexpr float kCritFactor = 1.25f;

}  // namespace

void Ulti_Fire0::Describe(Fields& fields) {
    SkillProjectile::Describe(fields);
    OPTIONAL_FIELDS(addTname);
}

float Ulti_Fire0::GetLaunchDelay(Vec3 direction) {
    ReleaseDragons(direction);
    kSpotlight.Play();
    // Hidden only for the delay returned below; ActualLaunch shows the model again.
    model->SetActive(false);
    frcCritMult = kCritFactor;
    isForceCrit = !owner->usedTransSkill;
    addsOwnerUltiCharge = false;
    return kDragonsHeadStart;
}

void Ulti_Fire0::ReleaseDragons(Vec3 direction) {
    if (!kameDragon) kameDragon = PoolManager::GetObject(PlacedOnRelease().front(), true)->Get<KameDragon>();
    // The dragons are taken from the pool once and kept, so switching them off and on makes each
    // release a fresh activation.
    kameDragon->SetActive(false);
    kameDragon->SetActive(true);
    kameDragon->Object()->SetParent(GameManager::instance()->projectileContainer);
    kameDragon->SetPosition(Position());
    if (beamLine) kameDragon->targetPos = beamLine->endPos;
    kameDragon->StartMoving(direction);
}

void Ulti_Fire0::OnFrame() {
    SkillProjectile::OnFrame();
    if (beamLine && kameDragon) kameDragon->targetPos = beamLine->endPos;
}
