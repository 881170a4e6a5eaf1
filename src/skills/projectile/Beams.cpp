// Skills that hit along a line: the length of the beam, the damage ray and the lines to the hit.
#include "engine/Engine.h"
#include "engine/collision/Collision.h"
#include "engine/render/LineRibbon.h"
#include "fighter/BaseCharacter.h"
#include "fighter/ShieldWall.h"
#include "fighter/pets/BasePet.h"
#include "match/effects/LineBeamAnimator.h"
#include "skills/SkillProjectile.h"
#include "skills/Wall.h"

namespace {

constexpr float kRayLength = 30;
constexpr float kProbeWidth = 0.1f;

}  // namespace

// Instant bombs are excluded, so they neither follow the hand nor get follow frames in Launch.
bool SkillProjectile::IsInstantBeam() const { return Skill().isInstant && abType != AttackBoxType::Bomb; }

// The follow limit counts frames, not seconds. Frames in which the owner is knocked down, changing
// height or dashing move nothing and use none of it. beamAlwaysFollows lifts the limit and the
// timer checks, but not those owner states. DrawLines has to come after the move, because the line
// ends are in local space and would shift with the beam.
void SkillProjectile::FollowHand() {
    if (forceStopBeamFollow || !IsInstantBeam()) return;
    const bool isFresh =
        currentBeamFollowFrames > 0 && currentLifeTime.IsRunning() && currentAttackLifeTime.IsRunning();
    if (!isFresh && !beamAlwaysFollows) return;
    if (owner->isKnockdown() || owner->isChangingHeight || owner->isDashing()) return;
    if (currentBeamFollowFrames > 0) --currentBeamFollowFrames;
    SetPosition(WithZ(Flat(owner->currentHardPoint->Position()), Position().z));
    DrawLines();
}

void SkillProjectile::MeasureBeam() {
    if (beamLine->impact) beamLine->impact->SetActive(false);
    const Vec2 origin = Flat(Position());
    const Vec2 probe(kProbeWidth, Skill().rayHeight * powerMult);
    CastHit nearest;
    for (const CastHit& hit :
         Collision::CastBoxAll(origin, probe, Flat(model->Forward()), beamMaxLength, beamBlockLayers)) {
        const bool isNearer = !nearest || Distance(origin, hit.point) < Distance(origin, nearest.point);
        if (isNearer && CutsBeam(*hit.collider->Object())) nearest = hit;
    }
    // The single nearest cut decides the length. With pierceShieldWall, a shield wall as that
    // nearest cut leaves the beam at beamMaxLength.
    const bool isCut = nearest && !(pierceShieldWall && nearest.collider->Name() == ShieldWall::kObjectName);
    const float length = isCut ? Distance(nearest.point, Flat(beamLine->Position())) : beamMaxLength;
    beamLine->endPos = Position() + targetDirection * length;
    beamLine->widthMult = powerMult;
    beamLine->maxMult = maxPowerMult;
    beamLine->UpdateBeam();
}

// With isDestroyedOnHitBigger and a powerMult of 2, another owner's attack box of power 1.5 or 2
// lets the beam through, while one of 2.5 goes on to the later tests. In the last of them, an
// object off the wall layers cuts the beam, and a wall cuts it unless ignoreWalls is set or the
// wall is the caster's own.
bool SkillProjectile::CutsBeam(const SceneObject& object) const {
    if (const auto other = object.Get<AttackBox>()) {
        if (other->owner == owner || (isDestroyedOnHitBigger && other->powerMult <= powerMult)) return false;
    }
    // The damage ray passes pets and the caster's own side, so the beam must not seem to end on them.
    if (const auto fighter = object.Get<BaseCharacter>()) return IsHostile(fighter);
    if (object.Get<BasePet>()) return false;
    return !IsOnWallLayer(object) || !(ignoreWalls || IsOwnWall(object));
}

void SkillProjectile::CastRay() {
    AttackBox::CastRay();
    const Vec3 origin = Position();
    const Vec3 direction = isFromGround ? kUp : targetDirection;
    const Vec2 size(Skill().rayHeight * powerMult);
    for (const CastHit& hit : Collision::CastBoxAll(Flat(origin), size, Flat(direction), kRayLength)) {
        if (!hit.collider) continue;
        const SceneObject& object = *hit.collider->Object();
        // Asked before ProcessCollision, so that what the hit does to the object cannot change the
        // answer. The blocker itself is still hit; the hits listed after it are dropped.
        const bool blocks = BlocksRay(object);
        ProcessCollision(hit.collider, origin + direction * Distance(Flat(origin), hit.point));
        if (blocks || ShieldBlocksRay(object)) return;
    }
}

bool SkillProjectile::BlocksRay(const SceneObject& object) const {
    if (IsHostile(object.Get<BaseCharacter>())) return true;
    if (ignoreWalls || !IsOnWallLayer(object)) return false;
    const auto wall = object.Get<Wall>();
    return wall && wall->ab && wall->ab->owner != owner;
}

// With canPierceOnGround the ray passes a shield whose owner is at height level 0 and stops at one
// held higher.
bool SkillProjectile::ShieldBlocksRay(const SceneObject& object) const {
    const auto shield = object.Get<AttackBox>();
    if (!shield || shield->abType != AttackBoxType::Shield || shield->owner == owner) return false;
    if (Skill().canBeamPierceShield) return false;
    return !Skill().canPierceOnGround || shield->owner->heightLevel() != 0;
}

void SkillProjectile::DrawLines() {
    for (int i = 0; i < Count(lines) && static_cast<float>(i) < powerMult; ++i) {
        for (const auto& line : At(lines, i)->GetAllInChildren<LineRibbon>()) {
            line->inWorld = false;
            line->SetEnds(Vec3(0), line->Object()->Parent()->ToLocal(currentHitPos));
            line->frameRate = maxLineFps / powerMult;
            line->SetActive(true);
        }
        At(lines, i)->SetActive(true);
    }
}
