/*
 * Adds slow motion, dimming and teleporting hits to the common fighter while isOnTrans is set.
 * Each override runs the base version first and then adjusts its result.
 */
#include "fighter/heroes/Ice0.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "fighter/AttackBox.h"
#include "match/GameManager.h"
#include "match/camera/CameraFollow.h"

REGISTER_BEHAVIOUR(Ice0);

namespace {
constexpr float kSlowMotionScale = 0.1f, kSlowMotionSeconds = 1, kDimSeconds = 0.2f;
}

bool Ice0::DoTransformation(bool toNormal, bool isInstant) {
    const bool isDone = BaseCharacter::DoTransformation(toNormal, isInstant);
    // Read after the base call, so the boxes match the form now in force, whatever isDone says.
    for (const Ref<AttackBox>& box : attackBoxes) box->teleportOwnerOnHit = isOnTrans;
    return isDone;
}

void Ice0::RefreshAnimLayerWeight() {
    BaseCharacter::RefreshAnimLayerWeight();
    // The clip name keeps the layer on when neither flag is set but the clip still plays.
    const bool isCasting = isChargingMedium || isReleasingMedium || Contains(currentClipName(), "SpiritBomb_");
    animator->SetLayerWeight(2, isFlying() && isCasting && SelectedSkillSlot() == 2 ? 1 : 0);
}

void Ice0::Attack() {
    BaseCharacter::Attack();
    if (!isOnTrans) return;
    GameManager::instance()->PlaySlowMotionEffect(kSlowMotionScale, kSlowMotionSeconds);
    CameraFollow::instance()->Dim(true, kDimSeconds, kDimSeconds);
}
