/*
 * Runs a whole game on a temporary folder, makes its writes fail for as long as a FaultyDisk
 * lives, and reads the recorded toasts to see what the player is told. The tests save through
 * SaveGold and check its result at each step. The folder is declared before the game, so it
 * outlives it and a second launch can read what was left there.
 */
#include <gtest/gtest.h>

#include <optional>

#include "data/ConfigManager.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/TemporaryFolder.h"
#include "host/Host.h"
#include "support/DrivenGame.h"
#include "support/FaultyDisk.h"
#include "support/SmallGame.h"

namespace {

using CM = ConfigManager;

// The result comes from Settle, which is where a failed write shows.
bool SaveGold(int gold) {
    CM::DATA_GAMESAVE.Set("gold", gold);
    CM::SaveGame();
    return KeyValueStore::Current().Settle();
}

// Keeps order and repeats, so the size is the number of times the player was told.
std::vector<std::string> SaveNotices(DrivenGame& game) {
    std::vector<std::string> notices;
    for (const std::string& toast : game.GetHost().record.toasts) {
        if (toast.find("存档") != std::string::npos) notices.push_back(toast);
    }
    return notices;
}

TEST(FailedSave, IsToldOnceUntilAWriteSucceedsAndTheNextLaunchLoadsTheLastGoodFlush) {
    const TemporaryFolder folder;
    // Declared outside the game's block so that the fault, once set, lasts through the game's
    // destruction.
    std::optional<FaultyDisk> fullAtTheEnd;
    {
        DrivenGame game({.save = kVeteranSave, .dataDir = folder.Path()});
        game.Run("until scene MainGUI 60");
        ASSERT_TRUE(SaveGold(111));
        {
            const FaultyDisk full(FaultyDisk::Fault::StayFull, 0);
            EXPECT_FALSE(SaveGold(222));
            // A second failure in the same spell adds no toast.
            EXPECT_FALSE(SaveGold(223));
            RunSeconds(3);
            EXPECT_EQ(SaveNotices(game), std::vector<std::string>{"存档失败：磁盘空间不足"});
        }
        ASSERT_TRUE(SaveGold(300));
        RunSeconds(3);
        EXPECT_EQ(SaveNotices(game).size(), 1u) << "a write that succeeds is not a failure";

        // The game ends on a full disk, so its last flush is lost too.
        fullAtTheEnd.emplace(FaultyDisk::Fault::StayFull, 0);
        EXPECT_FALSE(SaveGold(301));
        game.Run("wait 3\ntap Button_Setting\nwait 1");
        EXPECT_EQ(SaveNotices(game).size(), 2u) << "a new spell of failures after a success is told again";
    }
    fullAtTheEnd.reset();
    const DrivenGame next({.dataDir = folder.Path()});
    // 300 was the last save to succeed; 222, 223 and 301 never reached the disk.
    EXPECT_EQ(StoredSave()["gold"].ToInt(), 300);
}

// A toast of another kind takes the screen at once, so a failure that it covers comes back after it.
TEST(FailedSave, IsShownForItsFullTimeOrComesBackAfterTheToastThatCoveredIt) {
    struct Case {
        float secondsBeforeTheOther;
        std::vector<std::string> shown;
    };
    const std::string failed = "存档失败：磁盘空间不足";
    const std::string other = "不能返回";
    // Half a second cuts the failure short, so it returns; half a second past kToastSeconds it has
    // had its time and stays away.
    const Case cases[] = {
        {0.5f, {failed, other, failed}},
        {Host::kToastSeconds + 0.5f, {failed, other}},
    };
    for (const Case& row : cases) {
        const TemporaryFolder folder;
        DrivenGame game({.save = kVeteranSave, .dataDir = folder.Path()});
        game.Run("until scene MainGUI 60");
        // Drops the toasts of the launch, because the whole list is compared below.
        game.GetHost().record.toasts.clear();
        {
            const FaultyDisk full(FaultyDisk::Fault::StayFull, 0);
            EXPECT_FALSE(SaveGold(222));
            RunFrames(2);
            RunSeconds(row.secondsBeforeTheOther);
            CM::ShowToast(other);
            RunSeconds(3 * Host::kToastSeconds);
        }
        EXPECT_EQ(game.GetHost().record.toasts, row.shown) << row.secondsBeforeTheOther;
    }
}

}  // namespace
