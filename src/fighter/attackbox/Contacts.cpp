// What an attack box does about each kind of thing that it touches.
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/collision/Collider.h"
#include "fighter/AttackBox.h"
#include "fighter/BaseCharacter.h"
#include "fighter/BaseDestructible.h"
#include "fighter/ShieldWall.h"
#include "fighter/attackbox/FighterHit.h"
#include "fighter/pets/BasePet.h"
#include "match/GameManager.h"
#include "skills/Wall.h"

namespace {

constexpr float kHeadroom = 2;
constexpr float kChestHeight = 0.5f;
constexpr float kShareThroughPet = 0.5f;
constexpr float kLastMoment = 0.001f;
constexpr std::string_view kFloorTag = "Floor";
constexpr std::string_view kSonicBlastMark = "Sonic Blast";

}  // namespace

// Contacts above this height, 2 over the top level, are dropped by ProcessCollision.
float AttackBox::HitCeiling() { return GameManager::height2 + kHeadroom; }

// A position near zero means that none is known: OnContact passes Vec3(0), and the box's own
// position then stands in for it.
Vec3 AttackBox::HitPoint(Vec3 hitPos) const { return Near(hitPos, Vec3(0)) ? Position() : hitPos; }

Vec3 AttackBox::HitPosOn(Vec3 targetPos, Vec3 hitPos) const {
    return isAlwaysHitOnEnemy ? Vec3(Position().x, targetPos.y + kChestHeight, hitPos.z) : hitPos;
}

// Looked up by the object's name; one that the dictionary does not list takes the plain factor 1.
float AttackBox::DamageFactorOn(const SceneObject& object) const {
    const auto found = damageMultOnObjectDic_.find(object.Name());
    return found == damageMultOnObjectDic_.end() ? 1 : found->second;
}

// Sorts one contact and lets at most one kind of target answer it. Walls come first, as they can
// stop the box; after that the first matching branch wins, so an object that is both destructible
// and a fighter of the other team is hit as a destructible.
void AttackBox::ProcessCollision(Ref<Collider> col, Vec3 hitPos) {
    if (isAlwaysHitOnBox && col) hitPos = col->Position();
    if (hitPos.y > HitCeiling()) return;
    currentHitPos = hitPos;
    // No collider means the bare floor: the box ends with its impact but without the dirt.
    if (!col) return OnHitFloor(false, hitPos, true);

    const SceneObject& object = *col->Object();
    if (IsStoppedByWall(object)) return HitWall(object, hitPos);

    const float factor = DamageFactorOn(object);
    const auto destructible = object.Get<BaseDestructible>();
    const auto fighter = object.Get<BaseCharacter>();
    const auto pet = object.Get<BasePet>();
    const auto other = object.Get<AttackBox>();
    if (destructible && destructible->teamId != owner->teamId) {
        HitDestructible(*destructible, factor, hitPos);
    } else if (affectCharacters && IsHostile(fighter)) {
        FighterHit(*this, fighter, factor, hitPos).Resolve();
    } else if (affectCharacters && pet && IsHostile(pet->petOwner)) {
        HitPet(pet, factor, hitPos);
    } else if (other && CanClashWith(*other)) {
        Clash(*other, factor, hitPos);
    }
}

bool AttackBox::IsHostile(const Ref<BaseCharacter>& fighter) const {
    return fighter && fighter->teamId != owner->teamId;
}

bool AttackBox::IsOnWallLayer(const SceneObject& object) {
    static const int layer = Layers::Id(Wall::kLayer);
    return object.Layer() == layer;
}

// A wall raised by the same fighter lets that fighter's boxes through.
bool AttackBox::IsOwnWall(const SceneObject& object) const {
    const auto wall = object.Get<Wall>();
    return wall && wall->ab && wall->ab->owner == owner;
}

// Any one of these flags lets the box ignore walls altogether; the object then goes on to the
// other checks in ProcessCollision.
bool AttackBox::IsStoppedByWall(const SceneObject& object) const {
    if (isMelee || ignoreWalls || isWallHitProtected || !affectFloors) return false;
    return IsOnWallLayer(object) && !IsOwnWall(object);
}

void AttackBox::HitWall(const SceneObject& wall, Vec3 hitPos) {
    if (wall.Tag() == kFloorTag) return OnHitFloor(true, hitPos, true);
    // A falling bomb passes walls and bursts on the floor, which the tag check above has already
    // dealt with; a horizontal bomb stops like any shot.
    const bool isFalling = IsSkillType("bomb") && !skillData->isHorizontalBomb;
    const bool isShield = wall.Name() == ShieldWall::kObjectName;
    if (isFalling || (isShield && pierceShieldWall)) return;
    OnHitFloor(false, hitPos, true);
    if (const auto shield = wall.Get<ShieldWall>()) shield->Flash();
}

// A fade time of zero or less for the surroundings falls back on the box's own fadeOutTime, inside
// FadeOut.
void AttackBox::OnHitFloor(bool useFloorDetail, Vec3 hitPos, bool showEffect) {
    if (showEffect) ShowImpact(hitPos);
    if (useFloorDetail) ShowFloorDetail(hitPos);
    if (isOnlyHitOnce) SetBoxEnabled(false);
    if (isHiddenOnImpact) FadeOut(fadeOutTimeEnv);
}

void AttackBox::HitDestructible(BaseDestructible& target, float factor, Vec3 hitPos) {
    owner->hitLand(target.TakeHit(factor * damage * powerMult, this), this);
    EndHit(nullptr, hitPos, false, 1);
}

// The pet takes the full damage and its owner half as much: with damage 10, factor 1 and power 2
// that is 20 and 10.
void AttackBox::HitPet(const Ref<BasePet>& pet, float factor, Vec3 hitPos) {
    if (abType == AttackBoxType::Shield && pet->isKnockdownFlying) return;
    hitPos = HitPosOn(pet->Position(), hitPos);
    const float dealt = factor * damage * powerMult;
    pet->TakeHit(dealt, this, HitPoint(hitPos));
    pet->petOwner->TakeHit(dealt * kShareThroughPet, this, HitPoint(hitPos), true, false);
    pet->petOwner->PlayAnimGetHit(animIndex);
    owner->hitLand(factor * damage, this);
    ShowHitEffect(nullptr, hitPos, false, powerMult * knockbackFlyPowerMult, pet);
    // A melee box stays on after a pet, so the same swing can still reach the fighter behind it.
    if (!isMelee && isOnlyHitOnce) SetBoxEnabled(false);
    if (isHiddenOnImpact) FadeOut();
}

// A melee box never starts a clash, but one with power above 1 can be met by a shot. Boxes of the
// same name pass each other unless canDestroySameType is set.
bool AttackBox::CanClashWith(const AttackBox& other) const {
    if (isMelee || !affectProjectiles || !IsHostile(other.owner)) return false;
    return (!other.isMelee || other.powerMult > 1) && (canDestroySameType || Name() != other.Name());
}

void AttackBox::Clash(AttackBox& other, float factor, Vec3 hitPos) {
    // Both comparisons include equal power, so two boxes of power 2 can destroy each other if
    // their flags allow it.
    const bool overpowers = isForceDestroySmaller && other.isDestroyedOnHitBigger && other.powerMult <= powerMult;
    const bool isOverpowered = isDestroyedOnHitBigger && other.powerMult >= powerMult;
    if (overpowers || other.isDestroyedWhenHitAny) {
        other.ShowImpact(hitPos);
        other.FadeOut(0);
    }
    // Up to here only the other box was dealt with; this one flies on unless it is overpowered or
    // breaks on any hit.
    if (!isOverpowered && !isDestroyedWhenHitAny) return;
    CreditShieldBlock(other, factor);
    ShowImpact(hitPos);
    if (isHiddenOnImpact) FadeOut(0);
}

// Counts a block for the enemy of this box's owner when the other box hangs under a "Sonic Blast"
// object. The mana follows this box's damage: damage 10, power 2, factor 1 and a rate of 0.5 give
// 10.
void AttackBox::CreditShieldBlock(const AttackBox& shield, float factor) {
    const Ref<SceneObject> blast = shield.Object()->Parent();
    if (!blast || !Contains(blast->Name(), kSonicBlastMark)) return;
    const Ref<BaseCharacter> blocker = owner->bcEnemy;
    ++blocker->totalShieldBlocks;
    if (!shield.skillData) return;
    const Json toMana = ConfigManager::CONFIG_SKILLS["small"].Get(shield.skillData->id).Get("damageToMana");
    if (!toMana.IsNull()) blocker->AddMana(powerMult * factor * toMana.ToFloat() * damage);
}

// Marks the form's skill as used and cuts the form's remaining time to 0.001 rather than ending it
// here.
void AttackBox::OnHitEnemy() {
    if (!ownerLoseUltiOnHit || !owner->isOnTrans) return;
    owner->usedTransSkill = true;
    owner->currentTransDur = kLastMoment;
}

void AttackBox::EndHit(const Ref<BaseCharacter>& target, Vec3 hitPos, bool isCrit, float flyMult) {
    // Shown before the fade, since FadeOut disables the box at once when it has no fade time.
    ShowHitEffect(target, hitPos, isCrit, flyMult, nullptr);
    if (isOnlyHitOnce) SetBoxEnabled(false);
    if (isHiddenOnImpact) FadeOut();
    currentHitPos = hitPos;
}
