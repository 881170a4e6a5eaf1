/*
 * Checks where the layout puts rectangles, mostly by comparing rounded world edges in the order
 * left, bottom, right, top. In the default canvas mode the origin is the middle and the edges are
 * at 960 and 540 units. Show runs frames, so the first layout is done when it returns; after a
 * later change a test runs frames or calls Layout::Now before it reads the edges again. Lookups by
 * name start at the canvas shown last.
 */
#include "UiFixture.h"
#include "engine/ui/Text.h"

using UiLayout = UiFixture;
using Ints = std::vector<int>;

TEST_F(UiLayout, AnchorsPlaceARectangleInItsParent) {
    // An anchor on an edge also moves the pivot there unless one is given: with top-left and an
    // inset of 10, the left edge is -960 + 10 and the top 540 - 10. With the pivot at the centre,
    // the right anchor lets half of the rectangle hang out, 910 to 1010. Four insets go left, top,
    // right, bottom; two go horizontal, vertical.
    const std::pair<std::string, Ints> cases[] = {
        {"{}", {-960, -540, 960, 540}},
        {"{size: [100, 50], pos: [10, 0]}", {-40, -25, 60, 25}},
        {"{anchor: top-left, size: [100, 50], inset: 10}", {-950, 480, -850, 530}},
        {"{anchor: right, pivot: center, size: 100}", {910, -50, 1010, 50}},
        {"{anchor: top-stretch, size: [0, 80], inset: [20, 5, 40, 0]}", {-940, 455, 920, 535}},
        {"{anchor: [0.5, 0, 1, 0.5], inset: [10, 20]}", {10, -520, 950, -20}},
    };
    for (const auto& [rect, edges] : cases) {
        Show("{name: A, UiRect: " + rect + "}");
        EXPECT_EQ(Edges("A"), edges) << rect;
        // A copy under the same parent must land on the same edges, so the copy carries the
        // anchors, pivot and offsets with it.
        Named("A")->Copy(root)->SetName("Copy");
        EXPECT_EQ(Edges("Copy"), edges) << rect;
    }
}

TEST_F(UiLayout, AMovedObjectKeepsItsDistanceFromTheAnchorWhenTheParentGrows) {
    Show("{name: P, UiRect: {size: 200}, children: [{children: [{name: A, UiRect: {anchor: right, size: 20}}]}]}");
    // The parent's right edge is at 100, so x 70 is stored as -30 from the anchor. At a width of
    // 400 that edge is at 200, and 200 - 30 = 170. The growth has to pass through the unnamed
    // object in between.
    Named("A")->SetPosition({70, 5, 0});
    EXPECT_EQ(The<UiRect>("A")->AnchoredPosition(), Vec2(-30, 5));
    The<UiRect>("P")->SetWidth(400);
    EXPECT_EQ(Named("A")->Position(), Vec3(170, 5, 0));
}

TEST_F(UiLayout, ReparentingKeepsTheWorldOrTheAnchoredPlace) {
    Show(
        "{name: P, UiRect: {size: 200, pos: [300, 0]}}, {name: A, UiRect: {anchor: left, size: 20}},"
        "{name: B, UiRect: {anchor: left, size: 20}}");
    Named("A")->SetParent(Named("P"));
    // P spans 200 to 400, so a left anchor in it starts at 200. A, moved without this argument,
    // keeps its world place at the canvas's left edge instead.
    Named("B")->SetParent(Named("P"), SceneObject::Keep::LocalPlacement);
    EXPECT_EQ(Edges("A"), (Ints{-960, -10, -940, 10}));
    EXPECT_EQ(Edges("B"), (Ints{200, -10, 220, 10}));
}

TEST_F(UiLayout, AScreenCanvasHasPixelsForWorldPositions) {
    Show("{name: A, UiRect: {anchor: top-right, size: 300}}", "Screen");
    // In this mode world positions are pixels on a 1280 by 720 screen, and 300 units become 200
    // pixels.
    EXPECT_EQ(Edges("A"), (Ints{1080, 520, 1280, 720}));
    EXPECT_LT(Distance(CentreOf("A"), {1180, 620}), 0.01f);
}

TEST_F(UiLayout, ARowFollowsSiblingOrderSkipsTheHiddenAndSharesWhatIsLeft) {
    Show(R"({UiRect: {size: [500, 100]}, RowLayout: {spacing: 10, padding: 20}, children: [
        {name: Back, UiRect: {}, LayoutHint: {ignore: true}},
        {name: A, UiRect: {size: [100, 40]}}, {name: Flex, LayoutHint: {flex: 1}}, {name: B, UiRect: {size: 50}}]})");
    EXPECT_EQ(Edges("Back"), (Ints{-250, -50, 250, 50}));
    EXPECT_EQ(Edges("A"), (Ints{-230, -20, -130, 20}));
    // The padding leaves 460 units; A, B and two gaps take 100 + 50 + 20, so Flex gets the other
    // 290. The ignored child is no part of the sum and keeps the row's full rectangle.
    EXPECT_EQ(Edges("Flex"), (Ints{-120, -30, 170, 30}));
    Named("A")->SetActive(false);
    Named("B")->MoveToFirst();
    RunFrames();
    // With A hidden there is one gap less as well: 460 - 50 - 10 = 400, starting behind B, which
    // is first now.
    EXPECT_EQ(Edges("Flex"), (Ints{-170, -30, 230, 30}));
}

TEST_F(UiLayout, AFittedColumnGrowsWithANestedGridAndClosesUpInTheFrameOfADestruction) {
    Show(R"({name: Column, UiRect: {pivot: top, size: [220, 0]}, ColumnLayout: {}, SizeFitter: {height: true},
        children: [{name: Head, UiRect: {size: 30}}, {GridLayout: {cell: [100, 50], spacing: 20},
                    children: [{name: C$(index), repeat: 3, UiRect: {}}]}]})");
    // Two cells and a gap fill the width of 220, so three cells need two rows: 50 + 20 + 50 = 120,
    // and the head adds 30. The pivot is at the top, so the column grows downwards from 0.
    EXPECT_EQ(Edges("Column"), (Ints{-110, -150, 110, 0}));
    EXPECT_EQ(Edges("C1"), (Ints{10, -80, 110, -30}));
    EXPECT_EQ(Edges("C2"), (Ints{-110, -150, -10, -100}));
    Named("Head")->Destroy();
    RunFrames();
    EXPECT_EQ(Edges("Column"), (Ints{-110, -120, 110, 0}));
}

TEST_F(UiLayout, OnlyAChangeIsLaidOut) {
    Show("{RowLayout: {}, children: [{name: T, Text: {text: one}}, {name: After, UiRect: {size: 10}}]}");
    const int64_t runs = Layout::RunCount();
    // Setting the text that is already there must not mark anything as changed, or the run count
    // would go up in the frames that follow.
    The<Text>("T")->SetText("one");
    RunFrames(3);
    EXPECT_EQ(Layout::RunCount(), runs);
    The<Text>("T")->SetText("a longer one");
    // Lays out at once, so the edges can be read without running a frame.
    Layout::Now();
    EXPECT_EQ(Edges("After")[0], -960 + RoundToInt(The<Text>("T")->PreferredWidth()));
}

TEST_F(UiLayout, TextShrinksIntoAFixedFrameAndWrapsInAFittedOne) {
    Show(R"({name: Fixed, UiRect: {size: [200, 50]}, Text: {text: 一二三四五六七八九十一二三四五六}},
        {name: Fitted, UiRect: {size: [200, 0]}, SizeFitter: {height: true},
         Text: {text: 一二三四五六七八九十, size: 40, wrap: true}})");
    // Half a unit is allowed for rounding. The fixed frame makes the text smaller, while the
    // fitted one below keeps its size of 40 and takes more lines.
    EXPECT_LE(The<Text>("Fixed")->Typeset().Size().x, 200.5f);
    EXPECT_EQ(The<Text>("Fitted")->Typeset().FontSize(), 40);
    EXPECT_GE(The<Text>("Fitted")->Typeset().LineCount(), 2);
}

TEST_F(UiLayout, ATextGivesWayInAnOverfullRow) {
    Show(R"({UiRect: {size: [200, 50]}, RowLayout: {spacing: 10}, children: [
        {name: Icon, UiRect: {size: 50}}, {name: Price, Text: {text: "1,234,567,890,123"}}]})");
    // The icon keeps its 50 units and the gap its 10, so the text has to make do with the
    // remaining 140, however wide its digits would like to be.
    EXPECT_EQ(Edges("Price"), (Ints{-40, -25, 100, 25}));
}
