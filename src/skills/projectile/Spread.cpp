// Shots that stray from the aim, and projectiles that split into pellets.
#include "data/PoolManager.h"
#include "data/Utils.h"
#include "engine/Engine.h"
#include "fighter/BaseCharacter.h"
#include "match/GameManager.h"
#include "skills/SkillProjectile.h"

namespace {

constexpr float kStepsPerDegree = 50;
constexpr float kYawRight = 90, kYawLeft = 270;

}  // namespace

// At fifty steps a degree, 12.5 degrees becomes 625 and 360 becomes 18000, which fits in int16_t.
// Angles beyond about 655 degrees would not.
int16_t SkillProjectile::FloatToShort(float f) { return static_cast<int16_t>(RoundToInt(f * kStepsPerDegree)); }

float SkillProjectile::ShortToFloat(int16_t s) { return static_cast<float>(s) / kStepsPerDegree; }

// Only the pitch is kept; CalcSpreadRotation takes the yaw from the facing. A shot that strays to
// 10 degrees upward gives -10, which Repeat turns into 350, stored as 17500.
int16_t SkillProjectile::CalcSpreadRotationShort(Vec3 position, Vec3 targetDirection, float spread, bool isRandom) {
    if (isRandom) spread = Random::Game().Float(0, spread);
    const Vec2 start = Flat(position);
    const Vec2 side =
        Random::Game().Pick(Utils::CalcPerpendicularPoints2D(start, start + Flat(targetDirection), spread));
    const Vec3 strayed = targetDirection + (WithZ(side) - position);
    const float pitch = std::atan2(-strayed.y, Length(Vec2(strayed.x, strayed.z))) * kRadiansToDegrees;
    return FloatToShort(Repeat(pitch, 360));
}

Quat SkillProjectile::CalcSpreadRotation(int16_t rot, float scaleX) {
    return FromEuler({ShortToFloat(rot), scaleX >= 0 ? kYawLeft : kYawRight, 0});
}

// Each call fires one round and uses up one level. With a pelletLevel of 2 and 3 pellets, this
// projectile fires 3 after pelletDelay and 3 more after a second wait. A pellet that copies a
// level above 0 splits in turn from its own Launch.
Routine SkillProjectile::InitPellets(Ref<SkillProjectile> oriSP) {
    if (pelletLevel <= 0 || pellets <= 0) co_return;
    --pelletLevel;
    co_await Wait::Seconds(pelletDelay);
    if (pelletLevel > 0) Run(InitPellets(oriSP));
    for (int i = 0; i < pellets; ++i) LaunchPellet(i, oriSP);
}

void SkillProjectile::LaunchPellet(int index, const Ref<SkillProjectile>& oriSP) {
    const auto pellet = PoolManager::GetObject(Object())->Get<SkillProjectile>();
    pellet->Object()->SetParent(GameManager::instance()->projectileContainer);
    pellet->SetSkillData(Skill());
    pellet->SetOwner(owner);
    pellet->TakeAfter(*this);
    pellet->pelletOriSP = oriSP;
    // The possible stray widens with the index. With a spreadPerMult of 2, pellet 0 keeps to the
    // aim and pellet 3 draws a spread between 0 and 6.
    pellet->spreadDir = CalcSpreadRotationShort(owner->currentHardPoint->Position(), targetDirection,
                                                Skill().spreadPerMult * static_cast<float>(index), true);
    pellet->Launch(targetDirection, false);
}

// A pellet from the pool would otherwise keep the size and force of the cast that it was first made for.
void SkillProjectile::TakeAfter(const SkillProjectile& source) {
    SetPosition(source.Position());
    SetMult(source.powerMult, source.maxPowerMult);
    damage = source.damage;
    moveSpeed = source.moveSpeed;
    isUlti = source.isUlti;
    skillIndex = source.skillIndex;
    pellets = source.pellets;
    pelletLevel = source.pelletLevel;
    pelletDelay = source.pelletDelay;
}

void SkillProjectile::OnHitEnemy() {
    AttackBox::OnHitEnemy();
    if (!pelletOriSP) return;
    const SkillData& skill = pelletOriSP->Skill();
    // Hits are counted on the projectile that fired the pellets, so they add up across its rounds.
    // With pelletsToKnockdown at 3, the first two hits return here and the third queues the
    // knockdown.
    if (skill.pelletsToKnockdown <= 0 || ++pelletOriSP->pelletHits < skill.pelletsToKnockdown) return;
    owner->bcEnemy->knockdownQueued = true;
    owner->bcEnemy->knockdownQueuedFlyMult = skill.pelletKnockdownFlyMult;
}
