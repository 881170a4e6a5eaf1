// The on-screen log of a test build.
#include "data/DebugManager.h"
#include "engine/ui/Text.h"
#include "host/headless/HeadlessHost.h"
#include "menus/SceneLoadingBar.h"
#include "support/SmallGame.h"

namespace {

TEST(DebugLogOnScreen, OnlyATestBuildKeepsTheLogAndShowsIt) {
    LoadSmallGame();
    Template::PlaceText("ToastMessage: {}");
    const Ref<SceneObject> overlay = Template::Place("Screens/LoadingOverlay");
    DebugManager::Log("before");
    EXPECT_EQ(DebugManager::savedLog, "") << "not a test build yet";

    // Activating this object is what makes IsTestBuild true, so it has to come after the first Log
    // and before the ones that must be kept.
    overlay->Find("TestBuild")->SetActive(true);
    ASSERT_TRUE(SceneLoadingBar::IsTestBuild());
    DebugManager::Log("one");
    DebugManager::Log("quiet", false);
    DebugManager::Log(std::string(4001, 'x'), true, true);
    // "quiet" is absent because its second argument is false. The 4001 characters are kept as
    // pieces of 4000 and 1, each ended by a newline, and the one toast holds just the first piece.
    const std::string expected = "one\n" + std::string(4000, 'x') + "\nx\n";
    EXPECT_EQ(DebugManager::savedLog, expected);
    EXPECT_EQ(DebugManager::instance()->debugText->GetText(), expected);
    EXPECT_EQ(HeadlessHost::Get().record.toasts, std::vector<std::string>{std::string(4000, 'x') + "\n"});
}

}  // namespace
