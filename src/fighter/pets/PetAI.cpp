/*
 * Steers a pet by handing its BasePet a new target frame by frame. An occasional random move picks
 * a height, then one of the two follow modes runs in the same frame. Both steps share moveTarget,
 * which is how a randomly chosen height outlasts the frame it was picked in.
 */
#include "fighter/pets/PetAI.h"

#include "data/Utils.h"
#include "engine/Engine.h"
#include "engine/animation/TweenCameraSize.h"
#include "fighter/BaseCharacter.h"
#include "fighter/pets/BasePet.h"
#include "match/GameManager.h"
#include "match/camera/CameraFollow.h"

REGISTER_BEHAVIOUR(PetAI);

namespace {
/// Only a view that is at least this far zoomed out shows all three levels.
constexpr float kWideViewShare = 0.7f;

bool IsViewWide() {
    // Reads the size the camera tween ends at, not the momentary one. With limits 4 and 10, the
    // view counts as wide from 8.2.
    const float size = CameraFollow::instance()->twnOSize->to;
    return InverseLerp(GameManager::minCamSize, GameManager::maxCamSize, size) >= kWideViewShare;
}
}  // namespace

void PetAI::Describe(Fields& fields) { OPTIONAL_FIELDS(randomMove, strictlyFollow, followOffset, timeTillRandomMove); }

void PetAI::OnFrame() {
    // The methods below use petOwner without a check, so this test has to come first.
    if (owner->isDead || !owner->petOwner) return;
    if (randomMove && currentTimeTillRandomMove.Expires(Time::Delta())) MoveRandomly();
    strictlyFollow ? FollowStrictly() : FollowLoosely();
}

Vec3 PetAI::Offset() const { return Near(followOffset, Vec3(0)) ? defaultFollowOffset : followOffset; }

Vec3 PetAI::Shoulder() const {
    const BaseCharacter& fighter = *owner->petOwner;
    // The x offset is mirrored with the facing: with 0.35 and the fighter at x 2, the place is
    // 2.35 facing right and 1.65 facing left.
    return WithZ(Flat(fighter.Position()) + Flat(Offset()) * Vec2(fighter.IsFacingLeft() ? -1 : 1, 1));
}

void PetAI::FollowLoosely() {
    const Vec3 shoulder = Shoulder();
    const bool isOutOfSight = CameraFollow::IsOutsideCamVertical(Flat(Position()), BaseCharacter::petOutsideCamOffset);
    // While the pet is in sight on another level than its owner, y keeps what MoveRandomly chose
    // and only x tracks the fighter.
    if (isOutOfSight || owner->heightLevel == owner->petOwner->heightLevel()) moveTarget.y = shoulder.y;
    moveTarget.x = shoulder.x;
    if (moveTarget != owner->targetDashPos) owner->MoveTo(moveTarget, -1);
}

void PetAI::FollowStrictly() {
    if (owner->isKnockdown()) return;
    moveTarget = Shoulder();
    const bool isAheadOfItsPlace =
        owner->petOwner->IsFacingLeft() ? moveTarget.x > Position().x : moveTarget.x < Position().x;
    // A negative x offset puts the place behind the fighter. With -0.5 and a fighter at x 3 facing
    // right, a pet at 3.2 is set to 2.5 at once instead of drifting back through the fighter.
    if (Offset().x < 0 && isAheadOfItsPlace) Object()->SetX(moveTarget.x);
    owner->MoveTo(moveTarget, -1);
}

void PetAI::MoveRandomly() {
    currentTimeTillRandomMove = Random::Game().Float(timeTillRandomMove[0], timeTillRandomMove[1]);
    const int ownersLevel = owner->petOwner->heightLevel();
    const int level = IsViewWide() ? Utils::RollEqualChance(Count(GameManager::heights)) : ownersLevel;
    // The shoulder height is added only on the owner's own level; elsewhere the pet takes the
    // level's bare height. x stays as the last follow step left it.
    moveTarget.y = At(GameManager::heights, level) + (level == ownersLevel ? Offset().y : 0);
    owner->MoveTo(moveTarget, level);
}
