/*
 * Turns a hit into lost health and everything that follows from it. TakeHit runs the order: first
 * the physical reaction (facing, stun, knockback, interrupted skills), then the reduced damage,
 * then the health change and its display, and last cooldowns, charge and statistics. The fighter
 * being hit does the work and credits its opponent through bcEnemy, so both bcEnemy and the owner
 * of the attack must be set. Score and combo are counted only when the victim is not the player.
 */
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "fighter/BaseCharacter.h"
#include "fighter/BodyLook.h"
#include "match/GameManager.h"
#include "match/camera/CameraFollow.h"
#include "match/hud/CharHud.h"
#include "skills/SkillProjectile.h"

namespace {
constexpr float kTurningPower = 3, kOverchargeFactor = 1.25f, kDimSeconds = 0.2f;
constexpr float kLightStun = 0.5f, kHeavyStun = 1.5f, kFrenziedStun = 2.25f;
constexpr float kKnockback = 0.1f, kBlockedKnockback = 0.05f, kBeamKnockbackFactor = 3, kDriftFactor = 3;
constexpr float kLeastSonicCooldown = 0.01f;
constexpr float kHitFlash = 0.9f, kBlockFlash = 0.35f, kFlashSeconds = 0.14f;

// True only when the power multiplier has reached its exact maximum; CountDamageDealt uses this to
// count knockdowns.
bool IsAtFullPower(const AttackBox& attack) { return attack.powerMult == attack.maxPowerMult; }

// Grows with the distance flown from the launch point: a multiplier of 0.5 over 6 units adds 3
// damage. Attacks that are not projectiles, and multipliers of zero or less, add nothing.
float DistanceBonus(const Ref<AttackBox>& attack) {
    const Ref<SkillProjectile> shot = attack.As<SkillProjectile>();
    if (!shot || shot->distanceDamageBonusMult <= 0) return 0;
    return shot->distanceDamageBonusMult * Distance(shot->oriLaunchPos, shot->Position());
}

// The hit type picks the base share and ranged beams and bombs raise it. A ranged Kame with the
// third type gives 0.06 * 2 = 0.12 before the attack's own rate.
float UltiChargeOf(const AttackBox& attack) {
    constexpr std::array kByHitType{0.02f, 0.04f, 0.06f};
    constexpr float kBeamFactor = 2, kBombFactor = 2.5f, kHitsOfCloneSalvo = 5;
    float charge = At(kByHitType, static_cast<int>(attack.hitType));
    if (!attack.isMelee && attack.abType == AttackBoxType::Kame) charge *= kBeamFactor;
    if (!attack.isMelee && attack.abType == AttackBoxType::Bomb) charge *= kBombFactor;
    charge *= attack.ultiChargeAddRate;
    // This skill's charge is split over five hits, so that landing all five pays as much as one
    // undivided hit.
    return attack.skillData && attack.skillData->id == "Spirit Bomb 4 T" ? charge / kHitsOfCloneSalvo : charge;
}
}  // namespace

float BaseCharacter::TakeHit(float damage, const Ref<AttackBox>& sourceAttack, Vec3 hitPos, bool isRedirected,
                             bool isSilent) {
    // Leaves before any side effect, so a protected or switching fighter gets no stun, no number
    // and no charge from the hit.
    if (isSwitching != 0 || isProtected) return 0;
    const AttackBox& attack = *sourceAttack;
    // A negative damage value counts as zero here, but the distance bonus is still added and later
    // passes through defence like the rest.
    const float rawDamage = std::max(damage, 0.0f) + DistanceBonus(sourceAttack);
    // Knockdown hits go through a block, and redirected damage cannot be blocked at all.
    const bool blocked = isBlocking() && attack.hitType != HitType::Knockdown && !isRedirected;
    FeelHit(sourceAttack, blocked, isRedirected);

    float taken = DamageAfterDefence(rawDamage, attack);
    onGettingAttacked.Emit();
    // Comes before SetHealth, so the bar is given the share of health held before this hit.
    if (hud) hud->FadeHP(_health / maxHealth, false);
    if (blocked) taken *= 1 - shieldHealthToMana;
    // Rounds up, so any positive remainder costs a whole point: 10 damage with a quarter blocked
    // is 7.5 and takes 8. The old health is kept for the score below.
    const float dmg = std::ceil(taken), healthBefore = _health;
    SetHealth(_health - dmg);
    if (rawDamage > 0 || attack.canDisrupt) ShowDamage(dmg, hitPos, blocked, attack.isMelee);

    if (!isSilent) {
        ShortenSonicCooldown(attack);
        ChargeTrueForms(attack);
        bcEnemy->CountDamageDealt(attack, dmg);
    }
    if (isPlayer) return dmg;

    GameManager& match = *GameManager::instance();
    // Only health that was really there scores: a hit of 50 on a fighter with 30 left counts as
    // 30, although the method still returns 50.
    AddToScore(std::min(healthBefore, dmg));
    if (!isSilent) match.AddCombo(attack.isMelee, static_cast<int>(attack.hitType));
    if (_health <= 0) {
        match.lastHitDamage = dmg;
        match.totalLastHitDamage += dmg;
    }
    return dmg;
}

void BaseCharacter::FeelHit(const Ref<AttackBox>& attack, bool blocked, bool isRedirected) {
    if (attack->isMelee) {
        ++gotHitMeleeCombo;
        curGotHitMeleeComboDelay = maxGotHitMeleeComboDelay;
    }
    // Melee hits turn the victim toward its opponent; ranged ones do so only from a power
    // multiplier of 3.
    if (attack->isMelee || attack->powerMult >= kTurningPower) FaceEnemy();
    if (!isRedirected) {
        if (attack->isMelee) ShowMeleeHit(*attack);
        if (attack->owner->isOnTrans && attack->isDimT) CameraFollow::instance()->Dim(true, kDimSeconds, kDimSeconds);
    }
    if (attack->canDisrupt) Stagger(attack, blocked);
    if (!isRedirected) onFeltHit.Emit(*attack);
    // Each hit restarts the pause that Regenerate waits for before it restores health.
    currentGenHPDelay = genHPDelay;
    if (!isCarried && CanBeDisrupted()) InterruptSkills(*attack);
}

void BaseCharacter::ShowMeleeHit(const AttackBox& attack) {
    const BaseCharacter& owner = *attack.owner;
    CameraFollow::instance()->OnHit(Position(), owner.isOnTrans && attack.isSloMoT,
                                    owner.isOnTrans && owner.isTransMelee);
    ++(attack.powerMult > 1 ? bcEnemy->totalHeavyAttackHits : bcEnemy->totalMeleeHits);
}

void BaseCharacter::Stagger(const Ref<AttackBox>& attack, bool blocked) {
    // A melee hit from an owner in rage or with keen melee stuns even when its type is Knockdown,
    // and uses the longest factor. Other knockdown hits leave here without stun or knockback.
    const bool isFrenzied = attack->isMelee && (attack->owner->isRage || attack->owner->isKeenMelee);
    if (!isFrenzied && attack->hitType == HitType::Knockdown) return;
    const float factor = isFrenzied ? kFrenziedStun : attack->hitType == HitType::Heavy ? kHeavyStun : kLightStun;
    SetStun(ConfigManager::stunTime * factor);
    SetKnockback(attack, blocked);
}

void BaseCharacter::SetKnockback(const Ref<AttackBox>& sourceAttack, bool blocked) {
    const AttackBox& attack = *sourceAttack;
    const bool isArea = attack.abType == AttackBoxType::Bomb || attack.abType == AttackBoxType::Ulti || attack.isUlti;
    // Area attacks and ultimates do not push, whatever their canKnockback says.
    if (isKnockbackImmnue || isArea || !attack.canKnockback) return;
    if (attack.isMelee && (attack.owner->isEthereal || attack.owner->isKeenMelee)) return;

    float push = blocked ? kBlockedKnockback : kKnockback;
    if (attack.abType == AttackBoxType::Kame) push *= kBeamKnockbackFactor;
    // Pushes away from the owner, toward negative x when both stand at the same x. From x = 4 with
    // the owner at 5, an unblocked hit moves the victim to 3.9 and sets the drift target 0.3
    // further, at 3.6. Both are clamped to the map.
    if (attack.owner->Position().x >= Position().x) push = -push;
    Object()->SetX(ClampToMap(Position().x + push));
    driftPos = Position();
    driftPos.x = ClampToMap(driftPos.x + push * kDriftFactor);
}

void BaseCharacter::InterruptSkills(const AttackBox& attack) {
    // Loops over a copy, so the iteration stays valid even if disabling a projectile changes
    // myProjectiles.
    for (const Ref<SkillProjectile>& projectile : std::vector(myProjectiles)) {
        if (projectile && projectile->isCanceledOnGotHit) projectile->Disable();
    }
    if (!ShrugsOffEnemy() || attack.hitType == HitType::Knockdown) CancelAllCharging();
}

// A FIRE fighter facing an ELECTRIC one keeps charging through hits other than knockdowns, and
// MayFlinch also skips its flinch.
bool BaseCharacter::ShrugsOffEnemy() const {
    return heroClass == HeroClass::FIRE && bcEnemy->heroClass == HeroClass::ELECTRIC;
}

float BaseCharacter::DamageAfterDefence(float damage, const AttackBox& attack) {
    using enum HeroStatId;
    // Melee attacks set the victim's Armor against the owner's Melee stat; all others set Resist
    // against Spell.
    const float defence = ConfigManager::ApplyResistOnSpell(FinalStat(attack.isMelee ? Armor : Resist),
                                                            attack.owner->FinalStat(attack.isMelee ? Melee : Spell));
    damage = isImmortal ? 0 : damage * defence * damageTakenMult;
    // The two bonuses multiply. A DARK fighter that is overcharged, facing an overcharged ELECTRIC
    // one, takes 1.25 * 1.25 = 1.5625 times the damage.
    if (bcEnemy->heroClass == HeroClass::ELECTRIC) {
        if (bcEnemy->overchargeDur.IsRunning()) damage *= kOverchargeFactor;
        if (heroClass == HeroClass::DARK && overchargeDur.IsRunning()) damage *= kOverchargeFactor;
    }
    // prDiffResistBonus is a share taken off: 0.2 turns 100 damage into 80 before the global and
    // enemy multipliers.
    damage = (damage - damage * prDiffResistBonus) * (ConfigManager::globalDamageMult * bcEnemy->damageDealtMult);

    // Rewards skills that carry their owner onto a lying fighter. Skills with backstabCrit are
    // left out of this bonus.
    if (isKnockdown() && attack.skillData && attack.skillData->carryOwner && !attack.skillData->backstabCrit) {
        Announce("BRUTAL", kRed);
        damage *= ConfigManager::jumpOnKnockedDownBonus;
    }
    return damage;
}

void BaseCharacter::ShowDamage(float dmg, Vec3 hitPos, bool blocked, bool isMelee) {
    if (dmg < 0) return GameManager::instance()->ShowHealingEffectAt(hitPos, RoundToInt(-dmg));
    GameManager::instance()->ShowDmgNumEffectAt(hitPos, dmg, blocked, isMelee, teamId == 0);
    look->Flash(blocked ? kBlockFlash : kHitFlash, kFlashSeconds);
}

void BaseCharacter::ShortenSonicCooldown(const AttackBox& attack) {
    if (!CheckSkillCoolingDown(sonicId)) return;
    // The whole part of the power multiplier picks the cut: 1.0 uses entry 0, 2.5 entry 1, and 3
    // or more entry 2.
    const float cut = At(ConfigManager::hitReduceShieldCD, Clamp(FloorToInt(attack.powerMult) - 1, 0, 2));
    float& left = skillsCooldown->at(sonicId);
    // Leaves a sliver of cooldown, so a large cut cannot push the remaining time to zero or below
    // here.
    left = std::max(left - cut, kLeastSonicCooldown);
}

void BaseCharacter::ChargeTrueForms(const AttackBox& attack) {
    // Skips a fighter already in its true form or without one unlocked. The amount is worked out
    // once, then scaled by a different rate for the victim and the opponent.
    const auto charge = [amount = UltiChargeOf(attack)](BaseCharacter& fighter, float rate) {
        if (!fighter.isOnTrans && fighter.isTransUnlocked) fighter.AddUltiCharge(amount * rate);
    };
    charge(*this, ConfigManager::ultiChargeTakeHitRate);
    if (attack.addsOwnerUltiCharge && !attack.isUlti) charge(*bcEnemy, ConfigManager::ultiChargeHitRate);
}

// Runs on the attacker's side. The skill branches exclude one another, while melee damage is added
// separately at the end and split by whether the power multiplier is above 1.
void BaseCharacter::CountDamageDealt(const AttackBox& attack, float dmg) {
    if (attack.IsSkillType("throw")) {
        ++skill1totalHits;
        skill1totalDamage += dmg;
    } else if (attack.IsSkillType("kame")) {
        ++skill2totalHits;
        skill2totalDamage += dmg;
        if (IsAtFullPower(attack)) ++skill2totalKnockdowns;
    } else if (attack.IsSkillType("bomb")) {
        ++skill3totalHits;
        skill3totalDamage += dmg;
        if (IsAtFullPower(attack)) ++skill3totalKnockdowns;
    } else if (attack.IsSkillType("shield")) {
        ++totalShieldKnockdowns;
    }
    if (attack.isMelee) (attack.powerMult > 1 ? totalHeavyAttackDamage : totalMeleeDamage) += dmg;
}

void BaseCharacter::AddToScore(float healthLost) const {
    GameManager& match = *GameManager::instance();
    // Scores by share of maximum health, so tougher opponents are not worth more: 25 lost of 200
    // is 12.5, and a combo rate of 0.2 makes it 15.
    const float perCent = healthLost * 100 / maxHealth;
    match.score += perCent + perCent * match.comboBonusRate();
}
