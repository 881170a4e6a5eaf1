// The end of a season on the arena screen: the rewards of the rank that was played in, and the old and the new rank.
#include "arena/ArenaStats.h"
#include "arena/FirebaseMP.h"
#include "arena/User.h"
#include "arena/screens/FormArena.h"
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "support/DrivenGame.h"

namespace {

class SeasonResult : public testing::Test {
protected:
    void SetUp() override {
        game.Run("until scene MainGUI");
        OnlineClient::Install(std::make_unique<OnlineClient>());
        FirebaseMP::selectedRankType = ArenaRankType::solo;
        FirebaseMP::myUser = std::make_shared<User>();
        FirebaseMP::myUser->CreateUser("me", "device", "Me", "avatar");
    }

    /// What the solo table pays at a flat rank, in the column of a zone: 0 relegated, 1 kept, 2 promoted.
    static std::array<int, 3> Rewards(int rank, int column) {
        // A flat rank counts three levels to a tier, so rank 5 is tier 1, level 2, and rank 6
        // opens tier 2 at level 0.
        const Json level = ConfigManager::CONFIG_Arena["rank"][rank / 3]["Solo"][rank % 3];
        return {level["gold"][column].ToInt(), level["diamond"][column].ToInt(), level["frag_destiny"][column].ToInt()};
    }
    static std::array<int, 3> Wallet() {
        return {ConfigManager::GetCurrency(CurrencyType::gold), ConfigManager::GetCurrency(CurrencyType::diamond),
                ConfigManager::GetCurrency(CurrencyType::frag_destiny)};
    }
    static std::string TierName(int rank) {
        return ArenaStats::TierTitle(ConfigManager::CONFIG_Arena["rank"].GetKeyByIndex(rank / 3));
    }

    DrivenGame game{{.save = kVeteranSave}};
};

TEST_F(SeasonResult, PaysTheColumnOfTheZoneAtTheRankThatWasPlayedIn) {
    // The reward numbers the zones from the top and the table's columns from the bottom, so the
    // column is 2 - reward: reward 0 pays column 2. The level names start again in each tier,
    // which makes rank 4 " II", rank 5 " III" and rank 6 " I".
    const struct {
        int reward, oldRank, newRank;
        const char *oldLevel, *newLevel;
        int column;
    } cases[] = {{0, 4, 5, " II", " III", 2}, {2, 6, 5, " I", " III", 0}, {1, 5, 5, " III", " III", 1}};
    for (const auto& row : cases) {
        // The record holds the new rank before the screen opens, and the old one arrives as an
        // argument. Paying by the record would give the first row the prize of rank 5 instead of
        // rank 4.
        FirebaseMP::myUser->soloStats->rank = row.newRank;
        FirebaseMP::myUser->soloStats->reward = row.reward;
        // The wallet carries over from row to row, so what a row pays is measured against the
        // amounts just before it.
        const std::array<int, 3> before = Wallet();
        FormArena::instance()->OnFinishArena(row.reward, row.oldRank, false);
        game.Run("wait 1.2");

        const std::array<int, 3> paid = Rewards(row.oldRank, row.column);
        EXPECT_EQ(Wallet(), (std::array{before[0] + paid[0], before[1] + paid[1], before[2] + paid[2]})) << row.reward;
        game.Run(Format("expect text Stage/Old/Name \"{}{}\"", TierName(row.oldRank), row.oldLevel));
        game.Run(Format("expect text Stage/New/Name \"{}{}\"", TierName(row.newRank), row.newLevel));
        EXPECT_EQ(FirebaseMP::myUser->soloStats->reward, -1);
        game.Run("tap Stage/Button_Ok\n wait 0.5");
    }
}

}  // namespace
