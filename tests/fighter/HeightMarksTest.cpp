#include "data/ConfigManager.h"
#include "engine/render/SpriteRenderer.h"
#include "fighter/HeightMarks.h"
#include "match/GameManager.h"
#include "support/Frames.h"
#include "support/Sparring.h"

namespace {

TEST(HeightMarks, AFighterOffTheGroundStandsOnARungForEachHeightUpToItsOwn) {
    Sparring ring("Goku", "Hulk");
    const HeightMarks& marks = *ring.target->Object()->Find("Heights")->Get<HeightMarks>();
    ASSERT_EQ(marks.rungs.size(), 2u);
    for (const int level : {0, 1, 2, 0}) {
        Sparring::Place(ring.target, 2.5f, level);
        RunFrames(2);
        const float x = ring.target->Position().x;
        for (int height = 1; height <= 2; ++height) {
            const SpriteRenderer& rung = *marks.rungs[height - 1];
            ASSERT_EQ(rung.IsActive(), height <= level) << level << " " << height;
            if (height > level) continue;
            // Where the feet are at that height: the ground, raised by as much as the height is above the lowest.
            EXPECT_NEAR(rung.Position().y, ConfigManager::groundY + GameManager::heights[height] - GameManager::height0,
                        1e-4f);
            EXPECT_NEAR(rung.Position().x, x, 1e-4f);
            EXPECT_GT(rung.color.a, height == level ? 0.8f : 0.2f) << level << " " << height;
            EXPECT_LT(rung.color.a, height == level ? 1.01f : 0.5f) << level << " " << height;
        }
        EXPECT_EQ(marks.drop->IsActive(), level > 0) << level;
    }
}

}  // namespace
