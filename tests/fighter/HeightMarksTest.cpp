/*
 * Places fighters at chosen heights and reads the marks drawn for them: the rungs and drop below a
 * raised fighter, and the mark above the player's own. The marks follow the fighters from frame to
 * frame, so each placing is followed by some frames or a second before positions and colours are
 * read. The `HeightMarks` are found on a child object of each fighter, while the own mark is a
 * single object in the world.
 */
#include "data/ConfigManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "fighter/HeightMarks.h"
#include "match/GameManager.h"
#include "match/camera/FightFraming.h"
#include "support/Frames.h"
#include "support/Sparring.h"

namespace {

TEST(HeightMarks, AFighterOffTheGroundStandsOnARungForEachHeightUpToItsOwn) {
    Sparring ring("Goku", "Hulk");
    const HeightMarks& marks = *ring.target->Object()->Find("Heights")->Get<HeightMarks>();
    ASSERT_EQ(marks.rungs.size(), 2u);
    // The last 0 comes after 2 on purpose: it shows that rungs and drop go out again when the
    // fighter comes down.
    for (const int level : {0, 1, 2, 0}) {
        Sparring::Place(ring.target, 2.5f, level);
        RunFrames(2);
        const float x = ring.target->Position().x;
        for (int height = 1; height <= 2; ++height) {
            // There is no rung for the ground, so height 1 is at index 0.
            const SpriteRenderer& rung = *marks.rungs[height - 1];
            ASSERT_EQ(rung.IsActive(), height <= level) << level << " " << height;
            if (height > level) continue;
            // Where the feet are at that height: the ground, raised by as much as the height is above the lowest.
            EXPECT_NEAR(rung.Position().y, ConfigManager::groundY + GameManager::heights[height] - GameManager::height0,
                        1e-4f);
            EXPECT_NEAR(rung.Position().x, x, 1e-4f);
            // The rung at the fighter's own height is nearly opaque, above 0.8, and those it has
            // passed are faint, between 0.2 and 0.5. At level 2 that makes rung 2 bright and rung
            // 1 faint.
            EXPECT_GT(rung.color.a, height == level ? 0.8f : 0.2f) << level << " " << height;
            EXPECT_LT(rung.color.a, height == level ? 1.01f : 0.5f) << level << " " << height;
        }
        EXPECT_EQ(marks.drop->IsActive(), level > 0) << level;
    }
}

TEST(HeightMarks, TheLowerFightersLitRungLiesOverTheUpperOnesPassedOneInItsSidesColour) {
    Sparring ring("Goku", "Hulk");
    const auto marksOf = [](const Ref<BaseCharacter>& fighter) {
        return fighter->Object()->Find("Heights")->Get<HeightMarks>();
    };
    // Both orders are tried, so the result cannot depend on which side is drawn first.
    for (const auto& [lower, upper] : {std::pair(ring.caster, ring.target), std::pair(ring.target, ring.caster)}) {
        // Both stand at x 0, one at height 1 and the other at 2, so their rungs for height 1 fall
        // on the same place. It is the lower fighter's own height but one the upper has passed.
        Sparring::Place(lower, 0, 1);
        Sparring::Place(upper, 0, 2);
        RunFrames(2);
        const SpriteRenderer& lit = *marksOf(lower)->rungs[0];
        const SpriteRenderer& passed = *marksOf(upper)->rungs[0];
        ASSERT_TRUE(lit.IsActive() && passed.IsActive());
        // Larger depths are drawn farther.
        EXPECT_LT(lit.Position().z, passed.Position().z) << lower->Name();
        // The two differ in alpha anyway, so alpha is made equal and the comparison is left to the
        // colour itself.
        EXPECT_NE(Color(lit.color.WithAlpha(1)), Color(passed.color.WithAlpha(1))) << lower->Name();
    }
}

TEST(OwnFighterMark, HangsOverThePlayersFighterOnEveryHeightAndEitherSide) {
    Sparring ring("Goku", "Hulk");
    const Ref<SceneObject> mark = World::Find("OwnMark");
    ASSERT_TRUE(mark && mark->IsActive());
    for (const auto& [x, level] : {std::pair(-2.5f, 0), std::pair(4.0f, 2), std::pair(-6.0f, 1)}) {
        Sparring::Place(ring.caster, x, level);
        // The opponent takes the mirrored place and the opposite height, so a mark that followed
        // the wrong fighter would be found out.
        Sparring::Place(ring.target, -x, 2 - level);
        RunSeconds(1);
        // The mark is measured against the figure as drawn, and must hang above its top by less
        // than one unit.
        const Box figure = FightFraming::DrawnFigure(*ring.caster);
        EXPECT_NEAR(mark->Position().x, ring.caster->Position().x, 1e-3f) << x;
        EXPECT_GT(mark->Position().y, figure.max.y) << x;
        EXPECT_LT(mark->Position().y, figure.max.y + 1) << x;
    }
}

}  // namespace
