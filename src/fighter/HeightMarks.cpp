#include "fighter/HeightMarks.h"

#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "fighter/BaseCharacter.h"
#include "match/GameManager.h"

REGISTER_BEHAVIOUR(HeightMarks);

namespace {

/// Behind the fighter and before the scenery, as the shadow; a lit rung, and the player's side, a little nearer.
constexpr float kDepth = 1, kLitNearer = 0.05f, kOwnSideNearer = 0.02f;
constexpr float kLitAlpha = 0.9f, kPassedAlpha = 0.35f, kDropAlpha = 0.5f;

/// The nearest of the heights to a body's middle.
int LevelAt(float y) {
    int level = 0;
    for (int i = 1; i < Count(GameManager::heights); ++i) {
        if (std::abs(y - At(GameManager::heights, i)) < std::abs(y - At(GameManager::heights, level))) level = i;
    }
    return level;
}

}  // namespace

void HeightMarks::Describe(Fields& fields) {
    REQUIRED_FIELDS(rungs, drop);
    OPTIONAL_FIELDS(sideColors);
}

void HeightMarks::OnLateFrame() {
    const Vec3 body = Object()->Parent()->Position();
    const int level = LevelAt(body.y);
    const Ref<BaseCharacter> fighter = Object()->Parent()->Get<BaseCharacter>();
    const int side = fighter ? fighter->teamId : -1;
    const bool isSided = side >= 0 && side < Count(sideColors);
    const float depth = kDepth - (side == 0 ? kOwnSideNearer : 0);
    // Each rung lies where the feet are at its height: the ground under the feet at the lowest, raised by as much.
    const auto feetAt = [](int height) {
        return ConfigManager::groundY + At(GameManager::heights, height) - GameManager::height0;
    };
    for (int i = 0; i < Count(rungs); ++i) {
        SpriteRenderer& rung = *rungs[i];
        const int height = i + 1;
        rung.Object()->SetActive(height <= level);
        if (height > level) continue;
        rung.SetPosition({body.x, feetAt(height), depth - (height == level ? kLitNearer : 0)});
        if (isSided) rung.color = At(sideColors, side);
        rung.color.a = height == level ? kLitAlpha : kPassedAlpha;
    }
    drop->Object()->SetActive(level > 0);
    if (level == 0) return;
    const float top = feetAt(level), bottom = ConfigManager::groundY;
    drop->SetPosition({body.x, (top + bottom) / 2, depth});
    drop->size.y = top - bottom;
    if (isSided) drop->color = At(sideColors, side);
    drop->color.a = kDropAlpha;
}
