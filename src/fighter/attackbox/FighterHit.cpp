/*
 * Carries a single hit through its stages in Resolve, which the box creates and runs from
 * ProcessCollision. The early stages can end the hit; the later ones work out factors that Damage
 * multiplies together, and what TakeHit returns then feeds life steal and the owner's hitLand. The
 * stages share hitPos_ and isBackstab_, which Resolve sets on the way, so they can't be reordered
 * freely. Several also draw random values or change the fighters, and must run once per hit.
 */
#include "fighter/attackbox/FighterHit.h"

#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "fighter/AttackBox.h"
#include "fighter/BaseCharacter.h"
#include "match/GameManager.h"
#include "match/camera/CameraFollow.h"
#include "match/hud/CharHud.h"
#include "match/maps/EnvironmentManager.h"

namespace {

constexpr float kUltimateBonus = 1.5f;
constexpr float kKeenMeleeCritFactor = 2.5f;
constexpr float kKeenMeleeDim = 0.2f;
constexpr float kIceBreakBonus = 1.5f;
constexpr float kFrozenBonus = 2;
constexpr float kThawTime = 0.001f;
constexpr float kElectrifiedSkillFactor = 0.5f;
constexpr float kElectrifiedBurnFactor = 2;
constexpr float kBackstabStealBonus = 1.5f;
constexpr int kBackstabOrbs = 4;
constexpr int kCurseLevel = 3;
constexpr float kSlowMotionScale = 0.1f;
constexpr int kBackstabTextSize = 100, kIceBreakTextSize = 80;
constexpr float kShoutOutline = 3;
constexpr Color kIceBreakOutline{0, 0.75f, 1, 1};

}  // namespace

FighterHit::FighterHit(AttackBox& box, Ref<BaseCharacter> target, float factor, Vec3 hitPos)
    : box_(box), owner_(box.owner), target_(std::move(target)), factor_(factor), hitPos_(hitPos) {}

void FighterHit::Resolve() {
    // A dodge leaves before the box is touched, so the box is not spent and can still hit later.
    if (RollDodge()) return target_->Backtrack(true);
    if (box_.abType == AttackBoxType::Shield && target_->isKnockdownFlying) return;
    box_.bcHit = target_;
    box_.ApplyDebuff(target_);
    box_.OnHitEnemy();
    // Moved before any text or damage is placed, since Point reads it.
    hitPos_ = box_.HitPosOn(target_->Position(), hitPos_);
    if (IsOutOfMeleeReach()) return;

    BurnMana();
    // Must be set before DecideCrit, LandCrit and StealLife, which read it.
    isBackstab_ = IsBackstab();
    const bool isCrit = DecideCrit();
    const float critFactor = isCrit ? LandCrit() : 1;
    const float iceFactor = BreakIce();
    Curse();
    // Later steps use the returned amount, not the amount that was asked for.
    const float dealt = target_->TakeHit(Damage(critFactor, iceFactor), &box_, Point(), false, false);

    StealLife(dealt);
    PlayQueuedSlowMotion();
    CloseIn();
    owner_->hitLand(dealt, &box_);
    box_.EndHit(target_, hitPos_, isCrit, box_.powerMult * box_.knockbackFlyPowerMult);
}

Vec3 FighterHit::Point() const { return box_.HitPoint(hitPos_); }

// Open to the dark class and to fighters with canBacktrack, unless the attacker is in the true
// form or electric or the cooldown still runs. The random value is drawn only once all of this
// allows a dodge.
bool FighterHit::RollDodge() const {
    if (target_->heroClass != HeroClass::DARK && !target_->canBacktrack) return false;
    if (owner_->isOnTrans || owner_->heroClass == HeroClass::ELECTRIC) return false;
    if (target_->currentBacktrackCooldown.IsRunning()) return false;
    // On a dark planet the rate is multiplied by twice the bonus: a rate of 0.1 and a bonus of 1.5
    // give 0.3.
    const float planet =
        EnvironmentManager::CurrentPlanetType() == PlanetType::DARK ? 2 * ConfigManager::planetBonus_Dark_Backtrack : 1;
    return Random::Game().Value() <= ConfigManager::darkBacktrackRate * planet;
}

// Melee needs both fighters on the same level, with the target not in the middle of a change.
bool FighterHit::IsOutOfMeleeReach() const {
    return box_.isMelee && (target_->heightLevel() != owner_->heightLevel() || target_->isChangingHeight);
}

// The melee share and the skill's share are burnt separately, so one hit can do both. Only the
// skill's part can flow back to the owner.
void FighterHit::BurnMana() const {
    if (target_->heroClass == HeroClass::FIRE) return;
    if (box_.isMelee) {
        const Json share = ConfigManager::CONFIG_SKILLS["melee"].Get(owner_->Name()).Get("burnMana");
        if (!share.IsNull()) BurnShare(share.ToFloat());
    }
    const SkillData* skill = box_.skillData;
    if (!skill || skill->burnMana <= 0) return;
    const float burnt = BurnShare(skill->burnMana);
    if (skill->manaVampire == 0) return;
    owner_->AddMana(burnt * skill->manaVampire);
    box_.PlayVampireEffect(target_->bone_hip->Position(), true, 1);
}

// The share is of the target's maximum, not of what it has left: 0.1 of 100 at power 2 burns 20,
// or 40 when the owner is electrified.
float FighterHit::BurnShare(float share) const {
    // The bar gets the old level, so this has to come before AddMana.
    if (target_->hud) target_->hud->FadeMP(target_->mana() / target_->maxMana, false);
    const float burnt =
        share * target_->maxMana * box_.powerMult * (owner_->isElectrified ? kElectrifiedBurnFactor : 1);
    target_->AddMana(-burnt);
    GameManager::instance()->ShowManaBurnEffectAt(target_->Position(), CeilToInt(-burnt));
    return burnt;
}

// Blood lust and an ultimate don't add up: either or both give 1.5. A bonus above 1 also forces a
// critical hit, through IsCritForced.
float FighterHit::PowerBonus() const {
    // A skillIndex below zero means no slot and must be ruled out before the slot is looked up.
    const bool isBloodLustSkill =
        box_.skillIndex >= 0 && owner_->isBloodLust && At(owner_->transSkillSlots, box_.skillIndex);
    return isBloodLustSkill || box_.isUlti ? kUltimateBonus : 1;
}

bool FighterHit::IsBackstab() const {
    if (!box_.skillData || !box_.skillData->backstabCrit) return false;
    const float ownerSide = owner_->Position().x - target_->Position().x;
    // The owner is behind when it stands on the side that the target faces away from: at x 3
    // against a target at x 1 that faces left. At equal x there is no backstab.
    return target_->IsFacingLeft() ? ownerSide > 0 : ownerSide < 0;
}

// The first two cases beat even a forced critical hit. A guard stops only the random one, unless
// the hit is a knockdown, or a heavy one that neither the owner's rage nor canBlockHeavy holds
// back.
bool FighterHit::DecideCrit() const {
    if (target_->isBiohazard) return false;
    if (owner_->heroClass == HeroClass::FIRE && owner_->bcEnemy->heroClass == HeroClass::ICE) return false;
    if (IsCritForced()) return true;
    const bool breaksGuard = box_.hitType == HitType::Knockdown ||
                             (box_.hitType == HitType::Heavy && !owner_->isRage && !target_->canBlockHeavy);
    return (!target_->isBlocking() || breaksGuard) && owner_->critRate >= Random::Game().Value();
}

bool FighterHit::IsCritForced() const {
    if (PowerBonus() > 1 || owner_->isKeen || (box_.isMelee && owner_->isKeenMelee) || box_.isForceCrit) return true;
    const SkillData* skill = box_.skillData;
    return skill && (skill->forceCrit || isBackstab_ || (skill->knockdownCrit && target_->isKnockdown()));
}

float FighterHit::LandCrit() const {
    const bool isKeenMelee = box_.isMelee && owner_->isKeenMelee;
    // With critMult 2, a keen melee hit and frcCritMult 1 the factor is 5; a running debuff with
    // critPowerAdd 0.2 raises it to 6.
    float factor = owner_->critMult * (isKeenMelee ? kKeenMeleeCritFactor : 1) * box_.frcCritMult;
    if (target_->currentDebuffDur() > 0) factor += factor * target_->debuffData.Get("critPowerAdd", 0).ToFloat();
    // Statistics are counted here, so a second call would count the same critical hit twice.
    ++owner_->totalCrits;
    owner_->totalCritMult += factor;
    if (isKeenMelee) CameraFollow::instance()->Dim(true, kKeenMeleeDim, kKeenMeleeDim);
    if (isBackstab_) {
        GameManager::instance()->ShowMessageEffectAt(Point(), "BACKSTAB", kWhite, kBackstabTextSize, kRed,
                                                     kShoutOutline);
    }
    return factor;
}

float FighterHit::BreakIce() const {
    if (!box_.isIceBreaker || !target_->IsFrozen()) return 1;
    // Leaves a sliver of frozen time instead of setting it to zero.
    target_->SetCurFrozenDur(kThawTime);
    GameManager::instance()->ShowMessageEffectAt(Point() + kUp, "ICEBREAK", kWhite, kIceBreakTextSize, kIceBreakOutline,
                                                 kShoutOutline);
    return kIceBreakBonus;
}

void FighterHit::Curse() const {
    if (box_.isCurser && target_->currentDebuffType == "Corrupted")
        target_->SetDebuff(kCurseLevel, "Cursed", &box_, -1);
}

// Everything multiplies: damage 10 at power 2 with a critical factor of 2 and the ultimate bonus
// gives 60, and an electrified owner's skill half of that.
float FighterHit::Damage(float critFactor, float iceFactor) const {
    const float electrified = !box_.isMelee && owner_->isElectrified ? kElectrifiedSkillFactor : 1;
    const float frozen = target_->IsFrozen() && owner_->heroClass == HeroClass::ICE ? kFrozenBonus : 1;
    return iceFactor * PowerBonus() * (critFactor * (factor_ * box_.damage * box_.powerMult) * electrified * frozen);
}

// The dark class can't be drained. A backstab needs no luck, yet the draw is made before it is
// considered, which keeps the order of random values the same.
void FighterHit::StealLife(float dealt) const {
    if (target_->heroClass == HeroClass::DARK) return;
    const bool isLucky = box_.vampireRate > 0 && Random::Game().Value() <= box_.vampireChance;
    if (!isLucky && !isBackstab_) return;
    const float planet =
        EnvironmentManager::CurrentPlanetType() == PlanetType::BLOOD ? ConfigManager::planetBonus_Blood_Vampire : 1;
    // With 50 dealt and a rate of 0.2 the owner gains 10, or 15 from a backstab.
    owner_->AddHealth((isBackstab_ ? kBackstabStealBonus : 1) * dealt * box_.vampireRate * planet);
    box_.PlayVampireEffect(target_->bone_hip->Position(), false, isBackstab_ ? kBackstabOrbs : box_.vampireEffectCount);
    PurgePoison();
}

// Reached only after a successful life steal; the draw comes before the check that the poison
// still lasts.
void FighterHit::PurgePoison() const {
    if (owner_->currentDebuffType != "Poisoned") return;
    const bool purges = Random::Game().Value() <= ConfigManager::CONFIG_Game["bloodPurifyRate"].ToFloat();
    if (!purges || owner_->currentDebuffDur() <= 0) return;
    owner_->SetCurrentDebuffDur(0);
    GameManager::instance()->ShowMessageEffectAt(owner_->Position(), "PURGED", kClear, 0, kClear, 1);
}

void FighterHit::PlayQueuedSlowMotion() const {
    // Reading the flag also clears it, so one queued request slows one hit.
    if (!std::exchange(box_.slowMotionOnHit, false)) return;
    GameManager::instance()->PlaySlowMotionEffect(kSlowMotionScale, box_.slowMotionOnHit_dur);
}

void FighterHit::CloseIn() const {
    // A box that teleports its owner does so even while the enemy changes height; other melee
    // boxes leave such an enemy alone.
    if (box_.isMelee && (box_.teleportOwnerOnHit || !owner_->bcEnemy->isChangingHeight)) {
        owner_->SnapMeleeToEnemy(false, box_.teleportOwnerOnHit);
    }
}
