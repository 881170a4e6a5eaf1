/*
 * Checks the services around play: object pools, toasts, the bridge to the host, analytics event
 * names, the debug log and the moving of parts between object trees. What would leave the game is
 * read back from the headless host's record or a log listener, and frames are run by hand where a
 * service depends on time or on delayed destruction.
 */
#include "data/AnalyticManager.h"
#include "data/AndroidBridge.h"
#include "data/BufferManager.h"
#include "data/ConfigManager.h"
#include "data/DebugManager.h"
#include "data/PoolManager.h"
#include "engine/scene/Resources.h"
#include "host/headless/HeadlessHost.h"
#include "support/Frames.h"

namespace {

using Lines = std::vector<std::string>;

TEST(Pools, HandOutTheEarliestFreeCopyAndOutliveDestroyedOnes) {
    Resources::Override("Spark.yaml", "active: false");
    const Ref<SceneObject> first = PoolManager::GetObject("Spark");
    const Ref<SceneObject> second = PoolManager::GetObject("Spark");
    EXPECT_TRUE(first != second && first->IsActive());
    EXPECT_EQ(second->Name(), "Spark");
    first->SetActive(false);
    second->SetActive(false);
    // With true the pool passes over the first copy although it is free. The plain call after it
    // still gets that copy.
    EXPECT_TRUE(PoolManager::GetObject("Spark", true) != first);
    EXPECT_TRUE(PoolManager::GetObject("Spark") == first);
    // The pool still knows the destroyed copy and must skip it for the next free one.
    first->DestroyNow();
    EXPECT_TRUE(PoolManager::GetObject("Spark") == second);

    PoolManager::Clear();
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_FALSE(PoolManager::GetObject("Missing"));
}

TEST(Toasts, TheSameTextShowsOnceInTwoSeconds) {
    Template::PlaceText("ToastMessage: {}");
    // The second "a" falls within two seconds of the first and is dropped, while "b" is another
    // text and shows at once.
    for (const char* text : {"a", "a", "b"}) ConfigManager::ShowToast(text);
    RunSeconds(2.1f);
    ConfigManager::ShowToast("b");
    EXPECT_EQ(HeadlessHost::Get().record.toasts, (Lines{"a", "b", "b"}));
}

TEST(Bridge, ReachesTheHostExceptInAReviewBuild) {
    const auto send = [] { AndroidBridge::ShowAd(), AndroidBridge::Privacy(); };
    send();
    Template::PlaceText("AppManager: {isShenHeBao: true}");
    // A second AppManager without the flag does not reopen the bridge, so the record keeps only
    // the first send.
    Template::PlaceText("AppManager: {}");
    send();
    EXPECT_EQ(HeadlessHost::Get().record.adverts, Lines{"ShowAD"});
    EXPECT_EQ(HeadlessHost::Get().record.pages, Lines{"privacy"});
}

TEST(Analytics, ComparesVersionsAsNumbersAndMarksTesters) {
    ConfigManager::startVersion = "2.1.100";
    EXPECT_FALSE(AnalyticManager::GateEventId("early"));
    AnalyticManager::instance();
    EXPECT_EQ(AnalyticManager::GateEventId("a - b"), "a_b");
    ConfigManager::isLoggedInDebug = true;
    // A debug login sends no events until debugTracking is on, and then they carry the prefix
    // "t_".
    EXPECT_FALSE(AnalyticManager::GateEventId("a"));
    BufferManager::debugTracking = true;
    EXPECT_EQ(AnalyticManager::GateEventId("a"), "t_a");
}

TEST(DebugLog, CutsLongTextsBetweenCharacters) {
    std::vector<size_t> lengths;
    Log::SetThreshold(Log::Level::Problem);
    Log::SetListener([&](Log::Level, std::string_view line) { lengths.push_back(DecodeUtf8(line).size()); });
    // The character takes three bytes in UTF-8, so a cut after 4000 bytes would split one. Counted
    // in characters, 9001 gives 4000, 4000 and 1001.
    DebugManager::Log(EncodeUtf8(std::u32string(9001, U'战')));
    // The listener holds a reference to the local list, so it must be gone before the test
    // returns.
    Log::SetListener(nullptr);
    EXPECT_EQ(lengths, (std::vector<size_t>{4000, 4000, 1001}));
    EXPECT_EQ(DebugManager::savedLog, "");
}

TEST(MoveDiffer, MovesOnlyWhatItsOwnTreeLacks) {
    const Ref<SceneObject> root = Template::PlaceText(R"(
children:
  - {name: Source, children: [{name: Arm, children: [{name: Hand}, {name: Ring}]}, {name: Cape}]}
  - {name: Own, MoveDiffer: {target: $Source}, children: [{name: Arm, children: [{name: Hand}]}]})");
    // Cape moves over whole and Ring moves into the Arm that Own already has. Hand stays in Source
    // because Own has one at the same path.
    EXPECT_TRUE(root->Find("Own/Cape") && root->Find("Own/Arm/Ring") && root->Find("Source/Arm/Hand"));
}

}  // namespace
