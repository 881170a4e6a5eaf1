/*
 * Checks the conversion between numbers and six-character codes, then the operator screen that
 * makes and lists such codes. The screen tests install an online client whose tasks stay open, so
 * a test can look at the screen before it completes a task and again afterwards.
 */
#include <regex>

#include "arena/OnlineClient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "store/CouponGenerator.h"
#include "support/DrivenGame.h"
#include "support/Frames.h"

namespace {

/// Holds each answer back until the test gives it.
struct CodeDatabase : OnlineClient {
    Task<bool> Write(const UpdateSet& update) override {
        written = update;
        return isWritten;
    }
    // A call puts a fresh task in `listed`, so the test completes it after the tap that asks;
    // completing it earlier would answer the previous request.
    Task<GiftCodes> ListGiftCodes(const std::string&, int) override { return listed = {}; }

    Json written;
    Task<bool> isWritten;
    Task<GiftCodes> listed;
};

class OperatorScreen : public testing::Test {
protected:
    void SetUp() override {
        game.Run("until scene MainGUI\n scene GiftCodes\n wait 0.1");
        auto client = std::make_unique<CodeDatabase>();
        database = client.get();
        OnlineClient::Install(std::move(client));
    }

    static void Choose(int pack, const char* amount) {
        World::FindFirst<Dropdown>()->SetValue(pack);
        World::Find("Amount")->Get<InputField>()->SetText(amount);
    }
    static std::string TextOf(const char* field) { return World::Find(field)->Get<InputField>()->GetText(); }

    DrivenGame game{{.save = kVeteranSave}};
    CodeDatabase* database = nullptr;
};

}  // namespace

TEST(CouponGenerator, AShortCodeHoldsTheLowThirtyBits) {
    // Five bits make a character, lowest first, with A to Z for 0 to 25 and 0 to 5 for 26 to 31.
    // 1000 is 31 * 32 + 8, so I (8) comes before 5 (31). 2147483646 has bit 30 set, which six
    // characters cannot hold, so it reads back as 1073741822.
    const std::pair<uint32_t, const char*> cases[] = {
        {0, "AAAAAA"}, {1, "BAAAAA"}, {32, "ABAAAA"}, {1000, "I5AAAA"}, {2147483646, "455555"}};
    for (const auto& [number, code] : cases) {
        EXPECT_EQ(CouponGenerator::CouponCode2(number), code);
        EXPECT_EQ(CouponGenerator::CodeFromCoupon(code), number % (1u << 30));
    }
}

TEST(CouponGenerator, GeneratorsOfTheSameMomentShareNoSequence) {
    constexpr size_t kGenerators = 1001;
    std::set<std::vector<std::string>> sequences;
    // A set drops equal sequences, so its size falls below 1001 as soon as two generators made in
    // this tight loop give the same three codes.
    for (size_t i = 0; i < kGenerators; ++i) sequences.insert(CouponGenerator().Generate(3));
    EXPECT_EQ(sequences.size(), kGenerators);
    for (const std::string& code : *sequences.begin()) {
        EXPECT_TRUE(std::regex_match(code, std::regex("[A-Z0-5]{6}"))) << code;
    }
}

TEST_F(OperatorScreen, NeedsAPackAndAPositiveAmount) {
    const std::tuple<int, const char*, bool> cases[] = {{0, "5", false}, {1, "5", true},  {1, "", false},
                                                        {2, "1", true},  {2, "0", false}, {2, "many", false}};
    for (const auto& [pack, amount, isReady] : cases) {
        Choose(pack, amount);
        for (const char* button : {"Button_Make", "Button_List"})
            EXPECT_EQ(World::Find(button)->Get<Button>()->interactable, isReady) << pack << " " << amount;
    }
}

TEST_F(OperatorScreen, ShowsCodesOnlyOnceTheDatabaseHasAnswered) {
    Choose(1, "3");
    game.Run("tap Button_Make\n expect active Busy");
    // The three codes have already been handed to Write, but the screen must not show them while
    // the answer is open.
    EXPECT_EQ(TextOf("Make/Codes"), "");
    ASSERT_EQ(database->written.Count(), 3);
    database->isWritten.Complete(true);
    game.Run("until inactive Busy 1");
    EXPECT_EQ(TextOf("Make/Codes"), Join(database->written.Keys(), "\n") + "\n");

    // No value stands for a failed request and an empty list for one that found nothing; the
    // screen words them differently.
    const std::pair<GiftCodes, const char*> answers[] = {{std::nullopt, " 失败"},
                                                         {std::vector<std::string>{}, "无代码"},
                                                         {std::vector<std::string>{"I5AAAA"}, "I5AAAA\n"}};
    for (const auto& [answer, shown] : answers) {
        game.Run("tap Button_List");
        database->listed.Complete(answer);
        game.Run("until inactive Busy 1");
        EXPECT_EQ(TextOf("List/Codes"), shown);
    }
}
