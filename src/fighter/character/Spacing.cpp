/*
 * Keeps fighters apart, tells whether a step is blocked, and places a fighter beside its enemy for
 * melee. Distances run along x and build on TouchingDistance, the sum of both half widths, to
 * which each use adds its own gap. OnFixedStep finds overlaps and hands them to
 * ProcessTriggerEnter, while the other methods act when called. Most of them read bcEnemy without
 * a check, so an enemy must be set first.
 */
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/collision/BoxCollider.h"
#include "engine/collision/Collision.h"
#include "fighter/AttackBox.h"
#include "fighter/BaseCharacter.h"
#include "match/GameManager.h"
#include "match/maps/MinionBase.h"
#include "skills/Wall.h"
#include "skills/ai/AIController.h"

namespace {
constexpr float kPushGap = 0.35f, kMeleeGap = 0.4f, kWallLookAhead = 0.3f;
}

void BaseCharacter::OnFixedStep() {
    if (!bcEnemy || !hitBox->IsRunning() || !bcEnemy->hitBox->IsRunning()) return;
    if (hitBox->Bounds().Intersects(bcEnemy->hitBox->Bounds())) ProcessTriggerEnter(bcEnemy->hitBox);
}

void BaseCharacter::ProcessTriggerEnter(const Ref<Collider>& col) {
    const Ref<BaseCharacter> other = col->Get<BaseCharacter>();
    if (!other || other.As<MinionBase>() || other->teamId == teamId || isCarried || other->isCarried) return;
    if (col->Object()->Layer() == Layers::Id("Clickable")) return;

    // A fighter caught while changing height is stopped instead of pushed, and its AI is told that
    // the change is off.
    if (isChangingHeight) {
        StopAllMovements();
        if (const Ref<AIController> ai = DrivingAI()) ai->OnCancelChangeHeight();
    } else if (!other->isChangingHeight && other->heightLevel() == _heightLevel) {
        const float otherX = other->Position().x;
        // With half widths of 0.5 each the distance is 1.35, so a fighter at 1.8 overlapping
        // another at 2 is moved to 0.65. At equal x it goes left.
        Object()->SetX(otherX + (Position().x > otherX ? 1 : -1) * ClearDistance(*other));
    }
}

void BaseCharacter::ShapeHitBox(const BoxCollider& shape) {
    hitBox->SetOffset(shape.Offset());
    hitBox->size = shape.size;
}

float BaseCharacter::TouchingDistance(const BaseCharacter& other) const {
    return hitBox->Bounds().Extents().x + other.hitBox->Bounds().Extents().x;
}

float BaseCharacter::ClearDistance(const BaseCharacter& other) const { return TouchingDistance(other) + kPushGap; }

void BaseCharacter::StepOutOfEnemy() {
    const float gap = ClearDistance(*bcEnemy), x = Position().x, enemyX = bcEnemy->Position().x;
    if (_heightLevel != bcEnemy->heightLevel() || gap <= DistanceToEnemy()) return;
    // When both stand on the same x, the step goes towards the middle of the map: an enemy at -3
    // sends the fighter right.
    const bool toRight = x == enemyX ? enemyX <= 0 : x > enemyX;
    Object()->SetX(toRight ? enemyX + gap : enemyX - gap);
    StopAllMovements();
}

bool BaseCharacter::isObstructedOn(Vec3 direction) const {
    if (IsBlockedByBody(direction)) return true;
    // Positive only when the step leads away: at x 3 with the enemy at 1, direction 1 gives 2. A
    // fighter at the distance limit can therefore still come back.
    const bool isLeaving = direction.x * (Position().x - bcEnemy->Position().x) > 0;
    if (!ignoreRangeRestriction && isLeaving && !bcEnemy->isDead && DistanceToEnemy() >= GameManager::maxCharDistance) {
        return true;
    }
    return IsBlockedByWall(direction);
}

bool BaseCharacter::IsBlockedByBody(Vec3 direction) const {
    if (isEthereal || bcEnemy->isEthereal || isSwitching != 0 || teamId > 1) return false;
    // Teams 0 and 1 each look only for the other's layer; higher teams have already returned
    // above.
    const LayerMask opponents = LayerMask::Of({teamId == 0 ? "Char1" : "Char0"});
    return static_cast<bool>(Collision::CastRay(Flat(Position()), Flat(direction), charGap, opponents));
}

bool BaseCharacter::IsBlockedByWall(Vec3 direction) const {
    if (isEthereal) return false;
    const CastHit hit =
        Collision::CastRay(Flat(Position()), Flat(direction), kWallLookAhead, LayerMask::Of({Wall::kLayer}));
    if (!hit) return false;
    const Ref<Wall> wall = hit.collider->Get<Wall>();
    // A fighter walks through walls whose attack box it owns; anything else hit on the wall layer
    // blocks.
    return !(wall && wall->ab && wall->ab->owner == this);
}

bool BaseCharacter::isVertOverlapEnemy() const {
    return DistanceToEnemy() <= TouchingDistance(*bcEnemy) + ConfigManager::minCharGap;
}

void BaseCharacter::SolveVertOverlap(bool toLeft) {
    const float gap = TouchingDistance(*bcEnemy) + ConfigManager::minCharGap;
    Object()->SetX(bcEnemy->Position().x + (toLeft ? -gap : gap));
}

Vec3 BaseCharacter::GetMeleeApproachPos(bool backStab) const {
    Vec3 point = bcEnemy->Position();
    const float x = Position().x, gap = TouchingDistance(*bcEnemy) + kMeleeGap;
    // At equal x the side nearer the middle of the map is chosen.
    const bool isOnTheLeft = x == point.x ? x > 0 : x < point.x;
    // Comparing the two flags picks the near side for a normal approach and the far side for a
    // backstab: from the left, that is -gap or +gap.
    point.x += isOnTheLeft != backStab ? -gap : gap;
    // A queued height level wins over the current one, so the point lies where the enemy is
    // heading.
    point.y =
        At(GameManager::heights, bcEnemy->queueHeightLevel >= 0 ? bcEnemy->queueHeightLevel : bcEnemy->heightLevel());
    return point;
}

void BaseCharacter::SnapMeleeToEnemy(bool stopDashing, bool backstab) {
    if (bcEnemy->isCarried || bcEnemy->isKnockdownFlying || bcEnemy->isDead) return;
    const Vec3 point = GetMeleeApproachPos(backstab);
    // A point at or beyond the map's edge cancels the snap before anything has changed.
    if (std::abs(point.x) >= GameManager::mapWidth / 2) return;
    SetPosition(point);
    targetDashPos = point;
    FaceEnemy();
    if (!stopDashing) return;

    queueHeightLevel = -1;
    StandOn(bcEnemy->heightLevel());
    isLandingQueued = false;
    SetIsDashing(false);
    SetIdle();
}

void BaseCharacter::SetFacingDirection(bool isLeft) {
    // Facing is the sign of the x scale, so flipping it by -1 keeps the fighter's size.
    if (isLeft != IsFacingLeft()) Object()->SetLocalScale(Object()->LocalScale() * Vec3(-1, 1, 1));
}

void BaseCharacter::FaceTarget(Vec2 targPos) { SetFacingDirection(targPos.x <= Position().x); }

void BaseCharacter::FaceEnemy() { FaceTarget(Flat(bcEnemy->Position())); }

bool BaseCharacter::isEnemyOnTheLeft() const { return bcEnemy->Position().x < Position().x; }

float BaseCharacter::DistanceToEnemy() const { return std::abs(bcEnemy->Position().x - Position().x); }

Vec3 BaseCharacter::CalcPosByAngle(float angle, Vec3 oriPos, bool isLeft, bool isTop) {
    // The left and right cases turn in opposite senses, so one angle tilts both towards the same
    // vertical side, and isTop reverses that side. Angle 0 gives the point one kRight to the left
    // or right.
    if (isTop) angle = -angle;
    return oriPos + (isLeft ? AngleAxis(angle, kForward) * -kRight : AngleAxis(-angle, kForward) * kRight);
}
