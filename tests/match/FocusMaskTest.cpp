/*
 * Points a tutorial mask at small targets close to the screen's edges and checks where its window
 * and hand end up. Each case places a new stage with mask and target, focuses the mask, lets it
 * settle through the driven game and measures boxes on screen. The stage is destroyed after each
 * case so that masks don't pile up.
 */
#include <cmath>
#include <set>

#include "engine/ui/UiQuery.h"
#include "match/tutorial/BoxedMask.h"
#include "support/DrivenGame.h"

namespace {

// Half a pixel, for rounding in layout and in the transforms to the screen.
constexpr float kTolerance = 0.5f;

struct EdgeCase {
    const char* anchor;
    Vec2 pos;
};

/// A focus mask on a whole screen, and a small target pinned by `anchor` at `pos`.
Ref<SceneObject> PlaceMaskAndTarget(const char* anchor, Vec2 pos) {
    // Doubled braces come out of Format as single ones; the three plain pairs take the anchor and
    // the position.
    return Template::PlaceText(Format(R"(
Canvas: {{mode: Screen}}
children:
  - {{name: Mask, use: Tutorial/FocusMask}}
  - {{name: Target, UiRect: {{anchor: {}, pivot: center, size: [40, 40], pos: [{}, {}]}}}}
)",
                                      anchor, pos.x, pos.y));
}

}  // namespace

TEST(BoxedMask, AWindowAtTheScreensEdgeStaysWholeOnScreenAndItsHandStillPointsAtTheTarget) {
    DrivenGame game;
    game.Run("scene WidgetSheet\n call Canvas SetActive(false)");
    // Each target sits nearer to an edge than half the focus size of 200. At 20 from the right, a
    // window centred on the target would reach 80 past the screen, so it has to be moved inwards.
    for (const auto& [anchor, pos] : {EdgeCase{"bottom-right", {-20, 20}}, EdgeCase{"top-left", {10, -10}},
                                      EdgeCase{"bottom", {0, 10}}, EdgeCase{"right", {-5, 0}}}) {
        const Ref<SceneObject> stage = PlaceMaskAndTarget(anchor, pos);
        const Ref<SceneObject> target = stage->Find("Target");
        stage->Find("Mask")->Get<BoxedMask>()->FocusOn(target->Position(), {200, 200});
        game.Run("wait 2");

        const Box window = UiQuery::ScreenBox(*stage->Find("Mask/Window"));
        const Vec2 middle = UiQuery::ScreenBox(*target).Centre();
        EXPECT_GE(window.min.x, -kTolerance) << anchor;
        EXPECT_GE(window.min.y, -kTolerance) << anchor;
        EXPECT_LE(window.max.x, kScreenWidth + kTolerance) << anchor;
        EXPECT_LE(window.max.y, kScreenHeight + kTolerance) << anchor;
        EXPECT_TRUE(window.Contains(middle)) << anchor;
        // The hand is a child of the window, so a window moved inwards would carry it off the
        // target. It must be set back by the same amount to stay on the target's middle.
        const Vec2 hand = UiQuery::ScreenBox(*stage->Find("Mask/Window/Hand")).Centre();
        EXPECT_NEAR(hand.x, middle.x, kTolerance) << anchor;
        EXPECT_NEAR(hand.y, middle.y, kTolerance) << anchor;
        stage->Destroy();
    }
}

TEST(BoxedMask, AHandSwipingNearTheScreensEdgeKeepsItsSideAllAlong) {
    DrivenGame game;
    game.Run("scene WidgetSheet\n call Canvas SetActive(false)");
    // Points near the left and bottom edges, each swiped towards and away from that edge.
    for (const auto& [anchor, pos] : {EdgeCase{"left", {70, 0}}, EdgeCase{"bottom", {0, 110}}}) {
        for (const Vec2& reach : {Vec2(-100, 0), Vec2(100, 0), Vec2(0, -100), Vec2(0, 100)}) {
            const Ref<SceneObject> stage = PlaceMaskAndTarget(anchor, pos);
            stage->Find("Mask")->Get<BoxedMask>()->FocusOn(stage->Find("Target")->Position(), {200, 200});
            game.Run("wait 1");
            // For a reach of (100, 0) the arguments are (-60, 0) and (100, 0), so the hand's path
            // runs to both sides of the target.
            stage->Find("Mask/Window/Hand")->Get<HandTarget>()->PlayAnimSwipe(-reach * 0.6f, reach);
            const Ref<SceneObject> arm = stage->Find("Mask/Window/Hand/Arm");
            // Collects the arm's angle over 60 samples, 1.2 seconds in all. One entry at the end
            // means the arm kept its turn throughout; a change of side midway would add a second.
            // Rounding to whole degrees keeps tiny float differences from counting as turns.
            std::set<float> turns;
            for (int frame = 0; frame < 60; ++frame) {
                game.Run("wait 0.02");
                turns.insert(std::round(arm->LocalEuler().z));
            }
            EXPECT_EQ(turns.size(), 1u) << anchor << " swiped by " << reach.x << ", " << reach.y;
            stage->Destroy();
        }
    }
}
