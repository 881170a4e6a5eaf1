// The single objects that are found, or else made, on first use.
#include "data/Singleton.h"
#include "store/AdmobManager.h"
#include "support/Frames.h"

namespace {

TEST(Singleton, IsMadeOnceOnFirstUseAndASecondCopyRemovesItself) {
    ASSERT_TRUE(World::FindAll<AdmobManager>().empty());
    const Ref<AdmobManager> first = AdmobManager::instance();
    EXPECT_EQ(first->Object()->Name(), "(singleton) AdmobManager");
    EXPECT_TRUE(AdmobManager::instance() == first);

    SceneObject::Create("Another")->Add<AdmobManager>();
    RunFrames();
    EXPECT_EQ(World::FindAll<AdmobManager>().size(), 1u);
    EXPECT_TRUE(AdmobManager::instance() == first);
}

}  // namespace
