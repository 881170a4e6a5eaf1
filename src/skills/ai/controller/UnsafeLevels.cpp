/*
 * Finds which height levels are in the line of danger and what kind of danger it is. There is one
 * probe box per level, and beams, zap fields, cages and flight paths are tested against those
 * boxes. GetRangedUnsafeHeightLevels collects the marked levels, while the Mark methods also raise
 * flags on the controller that the defence weights read later. A Mark method that returns true has
 * hit at least one level, which lets the shot's power count.
 */
#include "data/Utils.h"
#include "engine/Engine.h"
#include "engine/collision/BoxCollider.h"
#include "engine/collision/Collision.h"
#include "fighter/BaseCharacter.h"
#include "match/GameManager.h"
#include "skills/ai/AIController.h"
#include "skills/ultimates/Ulti_Zeus.h"

namespace {

constexpr std::string_view kCageName = "Ulti 12 Zeus", kCageBombName = "Spirit Bomb 12 Zeus Ulti";
constexpr float kCageReach = 1.1f * Ulti_Zeus::hookDist;
constexpr float kBeamRangeFactor = 3, kBeamProbeWidth = 0.1f;

bool IsFiringBeam(const BaseCharacter& fighter) {
    // A beam stays dangerous after its release while the finishing time runs.
    return fighter.skillDataSmall && fighter.skillDataSmall->isInstant &&
           (fighter.isReleasingMedium || fighter.currentFireFinishingTime.IsRunning());
}

}  // namespace

AIController::Levels AIController::GetRangedUnsafeHeightLevels() {
    Levels unsafe{};
    // Without boxes nothing can be tested, and the flags keep their former values.
    if (aiCols.empty()) return unsafe;
    // Just these two values are reset here. The other flags, such as isInZapRange and
    // incomingPierceShield, are raised by the Mark methods but not lowered by them.
    canBlockIncoming = true;
    maxIncomingPowerMult = 0;

    if (const Ref<SceneObject>& strike = Enemy().teleportProjTarget; strike && strike->IsActiveSelf()) {
        for (int level = 0; level < Count(unsafe); ++level) {
            // Assigns where the later steps only add marks, so it has to come first. With an
            // impact range of 1 and a strike at height 3, a level at 2.5 is unsafe and one at 5 is
            // not.
            At(unsafe, level) = std::abs(strike->Position().y - At(GameManager::heights, level)) <= teleportImpactRange;
        }
    }
    for (const Ref<BaseCharacter>& caster : GameManager::instance()->allChars) {
        if (caster && caster->teamId != Me().teamId && IsFiringBeam(*caster)) MarkBeam(*caster, unsafe);
    }
    for (const Ref<SkillProjectile>& shot : Enemy().aliveProjectiles) {
        if (shot && shot->IsActive() && shot->box && shot->skillData) MarkProjectile(shot, unsafe);
    }
    return unsafe;
}

/// Tells whether the box is one of its own: the other controller's lie on the same layer.
bool AIController::MarkLevelOf(const Ref<Collider>& box, Levels& unsafe) const {
    const int level = IndexOf(aiCols, box);
    if (level >= 0) At(unsafe, level) = true;
    return level >= 0;
}

void AIController::MarkBeam(const BaseCharacter& caster, Levels& unsafe) {
    const SkillData& beam = *caster.skillDataSmall;
    const float power = caster.totalMedChargeMult();
    // Blocking needs all three: power below the knockdown limit, a slot other than the bomb's and
    // a beam that permits it.
    const bool isBlockable = power < kKnockdownMult && caster.SelectedSkillSlot() != kBombSlot && beam.canBlock;
    for (const CastHit& hit : Collision::CastBoxAll(
             Flat(caster.currentHardPoint->Position()), {kBeamProbeWidth, beam.rayHeight * power},
             Flat(caster.animChargeContainer->Forward()), kBeamRangeFactor * incomingDetectRange, aiColLayer)) {
        // A beam that cannot be blocked forbids blocking just if it reaches one of this fighter's
        // boxes.
        if (MarkLevelOf(hit.collider, unsafe) && !isBlockable) canBlockIncoming = false;
    }
}

void AIController::MarkProjectile(const Ref<SkillProjectile>& shot, Levels& unsafe) {
    // Raised for a live ultimate shot even if it threatens no level.
    if (shot->Skill().isUlti) isIncomingUlti = true;
    bool isThreat = false;
    if (shot->Skill().isTeleport) {
        isThreat = MarkTeleportStrike(*shot, unsafe);
    } else {
        if (shot->zapRadius > 0) isThreat |= MarkZapField(*shot, unsafe);
        if (shot->Name() == kCageName) isThreat |= MarkCage(shot, unsafe);
        if (shot->box->IsEnabled()) isThreat |= MarkFlightPath(*shot, unsafe);
    }
    // Power is cut to a whole number, so 2.9 counts as 2 when it is compared with the knockdown
    // limit.
    if (isThreat) maxIncomingPowerMult = std::max(maxIncomingPowerMult, TruncateToInt(shot->powerMult));
}

bool AIController::MarkTeleportStrike(const SkillProjectile& shot, Levels& unsafe) {
    const bool isLive = shot.box->IsEnabled();
    // A strike that hits once and has done so is over when its box is off. A disabled box that has
    // not hit yet still marks levels, as a warning.
    if (!isLive && shot.isHitAlready && shot.isOnlyHitOnce) return false;
    if (!shot.isDestroyedOnHitBigger || (isLive && !shot.affectProjectiles)) incomingPierceShield = true;
    bool isThreat = false;
    for (const Ref<BoxCollider>& box : aiCols) {
        if (box->Bounds().Intersects(shot.box->Bounds())) isThreat |= MarkLevelOf(box, unsafe);
    }
    return isThreat;
}

bool AIController::MarkZapField(const SkillProjectile& shot, Levels& unsafe) {
    bool isThreat = false;
    for (const Ref<Collider>& box : Collision::OverlapCircle(Flat(shot.Position()), shot.zapRadius, aiColLayer)) {
        // The layer also holds boxes of the other controller, which must not count as a threat
        // here.
        if (!MarkLevelOf(box, unsafe)) continue;
        isThreat = true;
        const int level = IndexOf(aiCols, box);
        // The queued level counts too, so a fighter on its way into the field reacts before it
        // arrives.
        if (level == Me().heightLevel() || level == Me().queueHeightLevel) isInZapRange = true;
        if (shot.Name() != kCageBombName) zapBombCanBeDestroyed = true;
    }
    return isThreat;
}

bool AIController::MarkCage(const Ref<SkillProjectile>& cage, Levels& unsafe) {
    const auto isNearMe = [this](Vec3 point) { return Distance(Flat(point), Flat(Me().Position())) <= kCageReach; };
    // Kept even when the cage is out of reach; while it is set, RangedPursuit no longer backs off
    // before casting.
    zeusUltiProj = cage;
    if (isNearMe(cage->Position())) isInGravityField = true;
    bool isThreat = false;
    for (const Ref<BoxCollider>& box : aiCols) {
        // Measured from each level's box, so a level can be unsafe while the fighter itself is
        // outside the field, and the other way round.
        if (isNearMe(box->Position())) isThreat |= MarkLevelOf(box, unsafe);
    }
    return isThreat;
}

/// Looks along the middle and both edges of its path.
bool AIController::MarkFlightPath(const SkillProjectile& shot, Levels& unsafe) const {
    const Vec2 from = Flat(shot.Position()), direction = Flat(shot.targetDirection);
    // The half height of the shot's box sets the edges apart, so a large shot also marks levels
    // that its centre line misses.
    const auto [right, left] = Utils::CalcPerpendicularPoints2D(from, from + direction, shot.box->Bounds().Extents().y);
    bool isThreat = false;
    for (const Vec2& origin : {from, right, left}) {
        // The |= still casts the remaining rays after a hit, as they may mark other levels. Within
        // one ray the search ends at the first box of its own.
        isThreat |= std::ranges::any_of(Collision::CastRayAll(origin, direction, incomingDetectRange, aiColLayer),
                                        [&](const CastHit& hit) { return MarkLevelOf(hit.collider, unsafe); });
    }
    return isThreat;
}
