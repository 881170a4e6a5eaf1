/*
 * Lays out short Chinese and Latin strings and checks where lines break, what tags leave behind,
 * and where characters and carets end up. Sizes are chosen so that the expected numbers can be
 * worked out by hand: at size 10, a box 30 wide holds three Chinese characters. The line-break
 * cases turn a layout back into text, while the last two tests need no layout and look only at the
 * pixel size chosen for a glyph.
 */
#include "engine/render/TextLayout.h"

#include <cmath>
#include <set>

#include "support/Frames.h"

namespace {

// In the body face a Chinese character is exactly one font size wide.
constexpr TextFormat kTen{.size = 10, .align = TextAlign::TopLeft};

// Gives the laid-out text with a bar wherever the pen's height changes between neighbours. The
// text must yield at least one character, because the first one's height is read before the loop.
std::string LinesOf(std::string_view text, float width) {
    const TextLayout layout(text, kTen, {width, 100});
    std::u32string lines;
    float baseline = layout.Characters().front().pen.y;
    for (const TextLayout::Character& character : layout.Characters()) {
        if (std::exchange(baseline, character.pen.y) != character.pen.y) lines += '|';
        lines += character.code;
    }
    return EncodeUtf8(lines);
}

}  // namespace

TEST(TextLayout, BreaksLinesWhereAReaderExpects) {
    EXPECT_EQ(LinesOf("一二三四五", 30), "一二三|四五");
    // Three characters would fit, but a full stop may not begin a line, so 三 goes down with it.
    EXPECT_EQ(LinesOf("一二三。四", 30), "一二|三。四");
    EXPECT_EQ(LinesOf("一二（三）", 30), "一二|（三）");
    EXPECT_EQ(LinesOf("一二1000", 30), "一二|1000");
    // The blank stays at the end of its line, as the line feed does in the next case.
    EXPECT_EQ(LinesOf("one two", 30), "one |two");
    EXPECT_EQ(LinesOf("一\n二", 30), "一\n|二");
    EXPECT_EQ(LinesOf("abc", 1), "a|b|c");
    // The quoted word is 40 wide and moves down whole. In the last case below the quotation is 60
    // wide in a box of 30, so it is split inside.
    EXPECT_EQ(LinesOf("点一「装备」", 50), "点一|「装备」");
    EXPECT_EQ(LinesOf("徽章。点「装备」", 50), "徽章。|点「装备」");
    EXPECT_EQ(LinesOf("「一二三四」", 30), "「一二|三四」");
}

TEST(TextLayout, NeverPrintsATagHoweverBroken) {
    const std::pair<const char*, const char*> kCases[] = {{"<color=#ff0000>甲</color>乙", "甲乙"},
                                                          {"<color=nonsense>甲", "甲"},
                                                          {"甲</size></color>", "甲"},
                                                          {"<color=#ff0000甲", "甲"},
                                                          {"甲</color", "甲"},
                                                          {"<size=-4>甲<b>乙</b>", "甲乙"},
                                                          {"1 < 2 > 0 <", "1 < 2 > 0 <"},
                                                          {"甲\xff", "甲\xEF\xBF\xBD"}};
    for (const auto& [text, shown] : kCases) EXPECT_EQ(TextLayout::WithoutTags(text), shown);
    // With rich text off the tag is ordinary text, so its three characters are all laid out.
    EXPECT_EQ(TextLayout("<b>", {.rich = false}, {100, 100}).Characters().size(), 3u);
}

TEST(TextLayout, TagsNestAndSizeTheirLine) {
    const TextLayout layout("<color=#f00>甲<size=20><color=#00f>乙</color></size>丙</color>丁", kTen, {100, 100});
    const auto& characters = layout.Characters();
    EXPECT_EQ(At(characters, 1).color, kBlue);
    EXPECT_EQ(At(characters, 2).color, kRed);
    EXPECT_FALSE(At(characters, 3).color);
    // The width is 10 + 20 + 10 + 10, and the largest character sets the height of the whole line.
    EXPECT_TRUE(Near(layout.Size(), Vec2(50, 24)));
}

TEST(TextLayout, AlignsAndShrinksInItsBox) {
    const TextLayout corner("甲乙", {.size = 10, .align = TextAlign::BottomRight}, {100, 50});
    // Two characters take 20 of the 100, so they start at 80. Caret 2 stands after the last one.
    EXPECT_NEAR(corner.Caret(0).min.x, 80, 0.01);
    EXPECT_NEAR(corner.Caret(2).min.x, 100, 0.01);
    EXPECT_NEAR(corner.Caret(0).min.y, 0, 0.01);

    const TextFormat shrinking{.size = 20, .wrap = false, .minSize = 8};
    // At size 20 the four characters need 80, twice the box, so the size halves. The next box
    // would need size 1, and the minimum stops it at 8.
    EXPECT_EQ(TextLayout("甲乙丙丁", shrinking, {40, 50}).FontSize(), 10);
    EXPECT_EQ(TextLayout("甲乙丙丁", shrinking, {4, 50}).FontSize(), 8);
    EXPECT_TRUE(Near(TextLayout::PreferredSize("甲乙丙丁", kTen, 20), Vec2(20, 24)));
}

TEST(TextLayout, MakesGlyphsAtFewSizesForATextThatPopsIn) {
    // A count that shrinks from twice its size, as the match's calls do, one frame at a time.
    constexpr float kSettledPixels = 173, kFrames = 12;
    std::set<int> made;
    for (float frame = 0; frame <= kFrames; ++frame)
        made.insert(TextLayout::PixelSizeFor(kSettledPixels * (2 - frame / kFrames)));
    EXPECT_LE(made.size(), 5u);
}

TEST(TextLayout, NeverMagnifiesAGlyphNorShrinksItBeyondASixth) {
    for (float pixels = 1.3f; pixels <= 320; pixels += 1) {
        const int exact = static_cast<int>(std::lround(pixels));
        const int made = TextLayout::PixelSizeFor(pixels);
        if (exact <= 48) {
            EXPECT_EQ(made, exact) << pixels;
        }
        EXPECT_GE(made, exact) << pixels;
        // Integer arithmetic: for 60 pixels the limit is 60 * 7 / 6 + 1 = 71.
        EXPECT_LE(made, exact * 7 / 6 + 1) << pixels;
    }
}
