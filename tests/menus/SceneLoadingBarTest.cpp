/*
 * Checks the timing and tips of the loading overlay and the rounding of the progress bar. The
 * overlay tests load a small game with three tips, place the overlay, switch it through the static
 * SceneLoadingBar::Show and step time by hand.
 */
#include <set>

#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "menus/ProgressBar.h"
#include "menus/SceneLoadingBar.h"
#include "support/SmallGame.h"

namespace {

class LoadingBar : public testing::Test {
protected:
    void SetUp() override {
        LoadSmallGame("Tips: {content: [a, b, c]}");
        overlay = Template::Place("Screens/LoadingOverlay");
    }

    std::string Tip() const { return overlay->FindDeep("Tip")->Get<Text>()->GetText(); }

    Ref<SceneObject> overlay;
};

TEST_F(LoadingBar, StaysUpForTheMinimumTimeThenFadesAway) {
    SceneLoadingBar::Show(true);
    SceneLoadingBar::Show(false);
    RunSeconds(2.9f);
    EXPECT_TRUE(SceneLoadingBar::isShown);
    // 2.9 + 0.14 = 3.04 seconds, so the default minimum lies between these two marks.
    RunSeconds(0.14f);
    EXPECT_FALSE(SceneLoadingBar::isShown);
    EXPECT_NEAR(overlay->Find("Logo")->LocalScale().x, 1.05f, 0.002f);
    RunSeconds(1);
    EXPECT_FALSE(overlay->IsActive());
}

TEST_F(LoadingBar, ShownAgainWhileFadingItStaysAndRepeatsNoTip) {
    std::set<std::string> tips;
    for (int i = 0; i < 3; ++i) {
        SceneLoadingBar::Show(true);
        SceneLoadingBar::Show(true);
        tips.insert(Tip());
        RunSeconds(1);
        EXPECT_EQ(overlay->Get<UiGroup>()->alpha, 1);
        // A minimum of 0 starts the fade at once, and two frames leave it unfinished when the next
        // round shows the bar again. Three rounds fill the set only if no tip repeats.
        SceneLoadingBar::Show(false, 0);
        RunFrames(2);
    }
    EXPECT_EQ(tips, (std::set<std::string>{"[TIP] a", "[TIP] b", "[TIP] c"}));
}

TEST(ProgressBar, RoundsThePercentageButTheCountUpward) {
    const Ref<ProgressBar> bar = Template::PlaceText(R"(
Image: {}
ProgressBar: {fill: $self, maxCount: 10, txtCount: $Count, txtPercent: $Percent}
children: [{name: Count, Text: {}}, {name: Percent, Text: {}}])")
                                     ->Get<ProgressBar>();
    // 0.4% rounds to 0%, but 0.004 * 10 = 0.04 items counts as 1. Only zero progress hides the
    // count.
    bar->SetProgress(0.004f);
    EXPECT_EQ(bar->txtPercent->GetText(), "0%");
    EXPECT_EQ(bar->txtCount->GetText(), "1");
    bar->SetProgress(0);
    EXPECT_FALSE(bar->txtCount->IsActive());
}

}  // namespace
