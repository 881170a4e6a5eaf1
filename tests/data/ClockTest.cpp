// The one clock that every date of the game comes from.
#include <cstdlib>
#include <ctime>

#include "arena/FirebaseMP.h"
#include "data/ConfigManager.h"
#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"

namespace {

/// Hours between the game's clock and universal time.
double HoursAhead() { return (FirebaseMP::GetServerTime() - Clock::UtcNow()).TotalHours(); }

TEST(ServerTime, IsUniversalTimeUnlessATestBuildAsksForLocalTime) {
    // Seven hours east of Greenwich, where local midnight comes seven hours before the game's.
    setenv("TZ", "ICT-7", 1);
    tzset();
    Clock::UseSystem();
    ASSERT_NEAR((Clock::LocalNow() - Clock::UtcNow()).TotalHours(), 7, 0.01);
    EXPECT_NEAR(HoursAhead(), 0, 0.01) << "with no online service in the scene";
    EXPECT_EQ(FirebaseMP::Today(), Clock::UtcNow().Date());

    FirebaseMP::instance_ = SceneObject::Create("Online")->Add<FirebaseMP>();
    FirebaseMP::instance()->useLocalTime = true;
    EXPECT_NEAR(HoursAhead(), 0, 0.01) << "a release build keeps to universal time";
    ConfigManager::isTest = true;
    EXPECT_NEAR(HoursAhead(), 7, 0.01);
    FirebaseMP::instance()->useLocalTime = false;
    EXPECT_NEAR(HoursAhead(), 0, 0.01);
}

}  // namespace
