// The single objects that are found, or else made, on first use.
#include "data/Singleton.h"
#include "store/AdmobManager.h"
#include "support/Frames.h"

namespace {

TEST(Singleton, IsMadeOnceOnFirstUseAndASecondCopyRemovesItself) {
    ASSERT_TRUE(World::FindAll<AdmobManager>().empty());
    const Ref<AdmobManager> first = AdmobManager::Instance();
    EXPECT_EQ(first->Object()->Name(), "(singleton) AdmobManager");
    EXPECT_TRUE(AdmobManager::Instance() == first);

    SceneObject::Create("Another")->Add<AdmobManager>();
    RunFrames();
    EXPECT_EQ(World::FindAll<AdmobManager>().size(), 1u);
    EXPECT_TRUE(AdmobManager::Instance() == first);
}

}  // namespace
