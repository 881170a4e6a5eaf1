/*
 * Links a hanging bomb to the enemy, drains mana through the link and ends in a burst that can
 * spread to other bombs. On each frame OnFrame looks for the enemy, redraws the link, zaps when
 * due and checks the time left. OnExpire only marks the bomb through affectCharacters, and the
 * next OnFrame sees the mark and calls Expire. The owner's activeZeusBombs list ties the bombs
 * together: Launch adds to it, and both OnExpire and OnDeactivate remove from it.
 */
#include "skills/SkillBomb_Zeus.h"

#include <ranges>

#include "data/ConfigManager.h"
#include "data/Utils.h"
#include "engine/Engine.h"
#include "engine/collision/BoxCollider.h"
#include "engine/collision/Collision.h"
#include "engine/particles/Particles.h"
#include "fighter/BaseCharacter.h"
#include "match/GameManager.h"

REGISTER_BEHAVIOUR(SkillBomb_Zeus);

namespace {

constexpr float kFullPower = 3, kPowerPerZap = 0.5f;
/// The length of the link's particles at a length scale of 1; a link below it, times the bomb's scale, is short.
constexpr float kLinkUnit = 1.4f;
constexpr float kShortLinkBonus = 1.5f;
constexpr float kDrainedDamageShare = 0.25f;
constexpr float kScatterSquash = 0.8f;
constexpr float kEdgeMargin = 0.5f;

/// A bearing that leads away from the ground or the sky, when either is near.
int RollBearing(float y) {
    if (y <= GameManager::height0 + kEdgeMargin) return Random::Game().Int(-90, 90);
    return y < GameManager::height2 ? Random::Game().Int(0, 360) : Random::Game().Int(90, 270);
}

}  // namespace

void SkillBomb_Zeus::Describe(Fields& fields) {
    SkillBomb::Describe(fields);
    REQUIRED_FIELDS(gravityLinkContainer, gravityLinkRenderer);
    OPTIONAL_FIELDS(expireTime, zapTime, lingerTime, onZap);
}

void SkillBomb_Zeus::OnActivate() {
    SkillBomb::OnActivate();
    SetEnemyAffected(false);
    affectCharacters = expired = hasBurst_ = false;
    currentExpireTime.Stop();
}

void SkillBomb_Zeus::OnDeactivate() {
    SkillBomb::OnDeactivate();
    // A bomb that ends before its time must leave the list too, or NextInChain could reach it in
    // the pool.
    if (owner) RemoveFirst(owner->activeZeusBombs, this);
}

void SkillBomb_Zeus::Launch(Vec3 direction, bool showMuzzle) {
    SkillBomb::Launch(direction, showMuzzle);
    currentExpireTime = expireTime;
    owner->activeZeusBombs.emplace_back(this);
    maxPowerMult = kFullPower;
    if (isAutoAimed) ScatterTarget();
}

void SkillBomb_Zeus::ScatterTarget() {
    const Vec3 offset = Utils::PointOnArc(targetRadius, static_cast<float>(RollBearing(targetDirection.y)));
    const float edge = GameManager::mapWidth / 2 - kEdgeMargin;
    // Sideways drift is cut to 0.8 of the roll, and the target stays half a unit inside the map's
    // sides and above the ground.
    targetDirection.x = Clamp(targetDirection.x + offset.x * kScatterSquash, -edge, edge);
    targetDirection.y = std::max(targetDirection.y + offset.y, ConfigManager::groundY + kEdgeMargin);
}

void SkillBomb_Zeus::OnFrame() {
    SkillBomb::OnFrame();
    if (!IsActive() || !isLaunched || hasBurst_) return;
    const float dt = Time::Delta();
    // Seeking comes first, because UpdateLink draws with the range that it measures.
    SeekEnemy();
    UpdateLink();
    if (isEnemyAffected_ && currentZapTime.Expires(dt)) {
        currentZapTime = zapTime;
        Zap();
    }
    if (affectCharacters) {
        // Set before Expire so that later frames stop at the check above and the burst happens
        // once.
        hasBurst_ = true;
        SetEnemyAffected(false);
        return Expire();
    }
    if (currentExpireTime.Expires(dt)) OnExpire();
}

Vec3 SkillBomb_Zeus::EnemyCentre() const {
    const Ref<BaseCharacter> enemy = owner->bcEnemy;
    return enemy->centerBone ? enemy->centerBone->Position() : enemy->Position();
}

void SkillBomb_Zeus::SeekEnemy() {
    // With a lingerTime of 2, the first miss leaves 1 and keeps the link, and the second leaves 0
    // and breaks it. Meanwhile gHitRange keeps the last measured length.
    if (currentLingerTime > 0) --currentLingerTime;
    // Only the enemy's layer is tested, so nothing on another layer can block the link.
    const LayerMask enemyLayer = LayerMask::Only(owner->bcEnemy->Object()->Layer());
    const CastHit hit = Collision::CastRay(Flat(Position()), Flat(EnemyCentre() - Position()), zapRadius, enemyLayer);
    if (!hit) {
        if (isEnemyAffected_ && currentLingerTime <= 0) SetEnemyAffected(false);
        return;
    }
    gHitRange = hit.distance;
    currentLingerTime = lingerTime;
    if (isEnemyAffected_) return;
    SetEnemyAffected(true);
    // The first zap comes a full zapTime after linking, and a broken link starts that wait again.
    currentZapTime = zapTime;
}

void SkillBomb_Zeus::SetEnemyAffected(bool isLinked) {
    isEnemyAffected_ = isLinked;
    gravityLinkContainer->SetActive(isLinked);
    UpdateLink();
}

void SkillBomb_Zeus::UpdateLink() {
    if (!isEnemyAffected_) return;
    const Vec3 toEnemy = EnemyCentre() - gravityLinkContainer->Position();
    gravityLinkContainer->SetEuler({0, 0, std::atan2(toEnemy.y, toEnemy.x) * kRadiansToDegrees});
    // The link is measured in the world, however large the bomb has grown.
    gravityLinkContainer->SetLocalScale(Vec3(1 / Object()->LocalScale().x));
    // A link of 2.8 units gets a length scale of 2.
    gravityLinkRenderer->SetLengthScale(gHitRange / kLinkUnit);
}

void SkillBomb_Zeus::Zap() {
    const Ref<BaseCharacter> enemy = owner->bcEnemy;
    // The short range grows with the bomb: below 1.4 units at scale 1, below 2.8 at scale 2. With
    // 100 maximum mana, a zap drains 6.6, or 9.9 over a short link.
    const bool isShort = gHitRange < Object()->LocalScale().x * kLinkUnit;
    const float drain = enemy->maxMana * zapAmount * (isShort ? kShortLinkBonus : 1);
    enemy->AddMana(-drain);
    // From a power of 1, four zaps reach 3, and later ones add nothing.
    if (powerMult < maxPowerMult) SetMult(powerMult + kPowerPerZap, maxPowerMult);
    if (drain > enemy->mana()) {
        enemy->PlayAnimGetHit(-1);
        enemy->TakeHit(Skill().damage * kDrainedDamageShare, this, EnemyCentre(), false, true);
    } else {
        GameManager::instance()->ShowManaBurnEffectAt(enemy->Position(), -RoundToInt(drain));
    }
    onZap.Emit();
}

void SkillBomb_Zeus::OnExpire() {
    // Leaving the list before the chain goes on lets each bomb go off once and brings the chain to
    // an end. If linked bombs A, B and C were launched in that order and A runs out, C follows,
    // then B.
    RemoveFirst(owner->activeZeusBombs, this);
    expired = affectCharacters = true;
    // An unlinked bomb still bursts, but strikes nobody directly and sets off no others.
    if (!isEnemyAffected_) return;
    ProcessCollision(owner->bcEnemy->hitBox, Position());
    if (const auto next = NextInChain()) next->TriggerExpire();
}

Ref<SkillBomb_Zeus> SkillBomb_Zeus::NextInChain() const {
    for (const auto& bomb : owner->activeZeusBombs | std::views::reverse) {
        if (bomb && bomb->Name() == Name() && bomb->isEnemyAffected_ && !bomb->expired) return bomb;
    }
    return nullptr;
}

void SkillBomb_Zeus::TriggerExpire() {
    expired = true;
    if (!currentExpireTime.IsRunning()) return;
    currentExpireTime.Stop();
    OnExpire();
}
