/*
 * Places and scales the shadow in the late frame, from the parent's position.
 */
#include "fighter/GroundShadow.h"

#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "match/GameManager.h"

REGISTER_BEHAVIOUR(GroundShadow);

namespace {
/// Behind the fighters and before the scenery.
constexpr float kDepth = 1;
constexpr float kVanishingHeight = 7;
}  // namespace

void GroundShadow::OnLateFrame() {
    const Vec3 body = Object()->Parent()->Position();
    SetPosition({body.x, ConfigManager::groundY, kDepth});
    // Full size at height0, nothing at kVanishingHeight, and half size midway between them.
    Object()->SetLocalScale(Vec3(InverseLerp(kVanishingHeight, GameManager::height0, body.y)));
}
