/*
 * Pushes overlapping fighters out sideways on each fixed step and, if the wall belongs to a skill,
 * burns them at intervals. OnFrame runs the one hit countdown that both fighters share, and Burn
 * restarts it.
 */
#include "skills/Wall.h"

#include "engine/Engine.h"
#include "engine/audio/SoundSource.h"
#include "engine/collision/BoxCollider.h"
#include "fighter/AttackBox.h"
#include "fighter/BaseCharacter.h"
#include "match/GameManager.h"
#include "match/audio/AudioManager.h"

REGISTER_BEHAVIOUR(Wall);

namespace {

/// The share of the skill's damage that a second of contact costs.
constexpr float kDamageRate = 0.5f;

}  // namespace

void Wall::Describe(Fields& fields) {
    REQUIRED_FIELDS(col);
    OPTIONAL_FIELDS(ab, asWallTouch, hitInterval, centerDist, gap);
}

void Wall::OnFrame() {
    if (ab) currentHitInterval.Expires(Time::Delta());
}

void Wall::OnFixedStep() {
    // The first step after activation is skipped, so pushing starts with the second.
    if (framesPassed <= 0) {
        ++framesPassed;
        return;
    }
    for (const auto& fighter : {GameManager::instance()->char0, GameManager::instance()->char1}) {
        if (!fighter || (ab && (fighter == ab->owner || fighter->isEthereal))) continue;
        if (PushOut(*fighter) && ab && currentHitInterval <= Countdown::kOff) Burn(fighter);
    }
}

bool Wall::PushOut(BaseCharacter& fighter) const {
    const float x = Position().x;
    const float fighterX = fighter.Position().x;
    const float reach = col->Bounds().Extents().x + fighter.hitBox->Bounds().Extents().x;
    const float distance = std::abs(fighterX - x);
    if (distance >= reach) return false;

    const float reference = distance < centerDist ? fighter.bcEnemy->Position().x : x;
    const float left = x - (gap + reach);
    const float right = x + (gap + reach);
    const float edge = GameManager::mapWidth / 2;
    // The nearer side is taken unless it lies off the map. With the wall at 0, a reach of 1 and a
    // gap of 0.7, a fighter at 0.4 lands at 1.7, or at -1.7 if the map ends before 1.7.
    const bool toLeft = fighterX <= reference ? left >= -edge : right > edge;
    fighter.Object()->SetX(toLeft ? left : right);
    fighter.targetDashPos = fighter.Position();
    return true;
}

void Wall::Burn(const Ref<BaseCharacter>& fighter) {
    // Scaling by the interval keeps the damage per second steady: 100 damage at 0.1 seconds costs
    // 5 a hit.
    fighter->TakeHit(ab->damage * hitInterval * kDamageRate, ab, fighter->Position(), false, false);
    ab->ApplyDebuff(fighter);
    currentHitInterval = hitInterval;
    if (!asWallTouch) return;
    if (AudioManager::instance()) asWallTouch->group = AudioManager::instance()->mixerGroupSFX;
    asWallTouch->Play();
}
