/*
 * Checks small text, number, JSON and list helpers against fixed expected values. Several tests
 * walk a table of rows, so a new case is usually a new row. Random helpers get either a range with
 * one possible result or enough draws to bound the spread.
 */
#include "data/ExtensionMethods.h"
#include "data/Utils.h"
#include "support/SmallGame.h"

namespace {

TEST(Helpers, WriteTheTextsThatPlayersRead) {
    // The size and color tags before the first number take 24 characters, so substr(24, 2) picks
    // that number: 26 hours stay 26 and do not roll over into days.
    const std::pair<std::string, const char*> cases[] = {
        {ToRoman(1994), "MCMXCIV"},
        {ToRoman(0), ""},
        {ToStringDDHHMMSS(TimeSpan::FromSeconds(2 * 86400 + 3 * 3600 + 245)), "2d 03:04:05"},
        {ToStringDDHHMMSS(TimeSpan::FromSeconds(3 * 3600 + 245)), "03:04:05"},
        {ToStringHHMMSS(TimeSpan::FromSeconds(184), true),
         "<size=50><color=#ffd570>03</color></size>m   <size=50><color=#ffd570>04</color></size>s"},
        {ToStringHHMMSS(TimeSpan::FromHours(26), true).substr(24, 2), "26"},
        {Utils::GetCompactNumber(999.9f), "999"},
        {Utils::GetCompactNumber(1500), "1.5K"},
        {Utils::GetCompactNumber(2.5e6f), "2.5M"},
        {Utils::GetCompactNumber(3e9f), "3.0B"},
        {ReplaceSpecialChars("a - b_9 成就", "0-9a-z_", "_"), "a_b_9_"},
        {ReplaceRichTextVar("x<icon=a/b>y<icon=c>", "icon").tag, "<icon=a/b>"},
        {ReplaceRichTextVar("x<icon=open", "icon").value, ""},
        {ToUpperFirstLetterWithSpaces("critRate Up"), "Crit Rate Up"},
        {ToHex(ToColor("ff7A2b")), "FF7A2B"},
        {ToString_yyyyMMddHHmmss(DateTime(2017, 12, 25, 9, 30, 5)), "20171225093005"},
        {ToStringHHMMSS(TimeSpan::FromSeconds(184), false).substr(24, 2), "00"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Helpers, CountNumbersAsTheRulesDo) {
    // PlusAbsolute moves away from zero and treats 0 as negative. The second upgrade price, 100 *
    // 1.14 = 114, comes out as 110.
    const std::pair<int, int> cases[] = {
        {PlusAbsolute(-2, 1), -3},
        {PlusAbsolute(0, 1), -1},
        {PlusAbsolute(2, 1), 3},
        {Utils::GetUpgradeGold(1, 100, 1.14f), 100},
        {Utils::GetUpgradeGold(2, 100, 1.14f), 110},
        {Utils::HexToInt('f'), 15},
        {Utils::HexToInt('G'), -1},
        {Utils::Random2_JsonIntArray(Yaml("[4, 4]")), 4},
        {GetRandomBetween({3, 3}), 3},
    };
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].first, cases[i].second) << "row " << i;
}

TEST(Helpers, AThresholdBelongsToTheLowerRange) {
    for (const auto& [x, index] : {std::pair{-1.0f, -1}, {0, 0}, {10, 0}, {10.5f, 1}, {60, 2}, {61, -1}}) {
        EXPECT_EQ(GetIndexInRangeJson(x, Yaml("[10, 30, 60]")), index) << x;
    }
}

TEST(Helpers, EditJsonInPlace) {
    const Json data = Yaml("{count: 2, names: [alpha], text: alpha}");
    EXPECT_TRUE(ContainsString(data["text"], "alp"));
    // Whole elements are compared, so "alp" is added although "alpha" contains it.
    AddUniqueString(data["names"], "alp");
    AddUniqueString(data["names"], "alpha");
    // With the last argument true, a sum of 0 removes the key: 2 - 2 leaves no count.
    EXPECT_EQ(AddOrSetInt(data, "count", -2, true), 0);
    EXPECT_EQ(AddOrSetInt(data, "fresh", 3), 3);
    EXPECT_EQ(data, Yaml("{names: [alpha, alp], text: alpha, fresh: 3}"));
}

TEST(Helpers, MoveASection) {
    const std::vector<int> list = {1, 2, 3, 4, 5};
    // The arguments act as destination, start and length, with the destination counted before the
    // move: 4 and 5 go in front of index 1.
    EXPECT_EQ(MoveSection(list, 1, 3, 2), (std::vector{1, 4, 5, 2, 3}));
    EXPECT_EQ(MoveSection(list, 5, 0, 2), (std::vector{3, 4, 5, 1, 2}));
}

TEST(Helpers, DrawInProportionAndWithoutRepeats) {
    std::vector<int> wins(3);
    // Weight 2 of 5 gives about 2000 of 5000 draws; 150 is over four standard deviations.
    for (int i = 0; i < 5000; ++i) ++At(wins, Utils::RollChance({2, 0, 3}));
    EXPECT_NEAR(wins[0], 2000, 150);
    EXPECT_EQ(wins[1], 0);
    EXPECT_EQ(Utils::RollChance({0, 0}), -1);
    EXPECT_TRUE(std::ranges::is_permutation(Utils::GetRandomIndexes(3, 5), std::vector{0, 1, 2}));
}

}  // namespace
