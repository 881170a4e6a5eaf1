/*
 * Runs the save store on real folders through ordinary flushes, writes that fail or kill the
 * process, damaged or missing files, and rivals for the same file. Saves are numbered: a
 * generation is an integer and a long text derived from it, so a reader can tell whether both come
 * from the same flush. Many tests store generation 1 soundly, disturb something, and reopen the
 * folder to see which generation is there. A store closes at the end of its scope and refuses a
 * second one on its folder meanwhile, so the inner braces decide when the folder may be reopened.
 */
#include "engine/storage/DiskStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "engine/core/Files.h"
#include "engine/storage/TemporaryFolder.h"
#include "support/FaultyDisk.h"

namespace {

namespace fs = std::filesystem;

// Each generation spans several pages and two keys, so that a mixture of two would show.
std::string TextOf(int generation) { return std::string(6000, static_cast<char>('a' + generation)); }

// Flush only hands the values over; Settle waits for the outcome and tells whether they were
// stored. The text is one letter repeated, so generation 1 is all b and generation 2 all c.
bool FlushGeneration(KeyValueStore& store, int generation) {
    store.SetInt("generation", generation);
    store.SetText("text", TextOf(generation));
    store.Flush();
    return store.Settle();
}

void StoreGeneration(const fs::path& folder, int generation) {
    DiskStore store(folder);
    ASSERT_TRUE(FlushGeneration(store, generation));
}

std::vector<std::string> KeysOf(const KeyValueStore::Entries& entries) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : entries) keys.push_back(key);
    return keys;
}

// Opens the folder, checks that number and text belong together, and gives the number. A folder
// without a readable save gives 0 and an empty text. No other store may have the folder open.
int StoredGeneration(const fs::path& folder) {
    const DiskStore store(folder);
    const int generation = store.GetInt("generation");
    // Comparing inside EXPECT_TRUE keeps a failure from printing thousands of letters.
    EXPECT_TRUE(store.GetText("text") == (generation == 0 ? "" : TextOf(generation)));
    return generation;
}

/// Runs `body` in a child process and gives the child's wait status. The child leaves by `_exit` whatever `body` does,
/// throwing included: the rest of the tests, and the destructors of what the parent holds (its scratch folders among
/// them), are the parent's alone.
int StatusOfChild(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        // This stands if the body throws, so the parent sees a failure in the exit code.
        int code = EXIT_FAILURE;
        try {
            code = body();
        } catch (...) {
        }
        _exit(code);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

TEST(DiskStore, KeepsWhatWasFlushedAndNothingElse) {
    const TemporaryFolder folder;
    // A quote, a zero byte, a byte that is not valid UTF-8, a blank and two characters of three
    // bytes each make 10 bytes. The length must be given, because a plain literal would end at the
    // zero byte.
    const std::string awkward("'\0\xff 存档", 10);
    {
        DiskStore store(folder.Path());
        store.SetText(awkward, awkward);
        store.SetInt("int", -7);
        store.SetFloat("float", 0.1f);
        store.SetText("removed", "");
        store.Flush();
        // The value has been flushed once, so the next flush has to take it out of the file again.
        store.Remove("removed");
        store.Flush();
        store.SetInt("unflushed", 1);
    }
    const DiskStore store(folder.Path());
    EXPECT_EQ(store.Flushed(), (KeyValueStore::Entries{{awkward, awkward}, {"int", -7}, {"float", 0.1f}}));
    // A value of another kind counts as absent, so the fallback comes back.
    EXPECT_EQ(store.GetText("int", "other kind"), "other kind");
}

TEST(DiskStore, KilledAtAnyWriteItReopensWithAWholeFlush) {
    // The memory is shared so that the parent can read how far the child had counted when it died.
    // After a fork, an ordinary variable would change only in the child's own copy.
    auto* flushed =
        static_cast<int*>(mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    int write = 0;
    // Each round kills the child one write later. The loop ends with the first child that gets
    // through both flushes and the closing alive.
    for (bool killed = true; killed; ++write) {
        SCOPED_TRACE(write);
        const TemporaryFolder folder;
        *flushed = 0;
        const int status = StatusOfChild([&] {
            // Declared before the store and so destroyed after it, which lets the fault strike the
            // writes of the closing as well.
            const FaultyDisk disk(FaultyDisk::Fault::Kill, write);
            DiskStore store(folder.Path());
            while (*flushed < 2 && FlushGeneration(store, *flushed + 1)) ++*flushed;
            return 0;
        });
        killed = WIFSIGNALED(status);

        // The child may die after a flush has reached the file but before it is counted. Killed
        // during the second flush, it leaves a count of 1, and either 1 or 2 may be found.
        const int found = StoredGeneration(folder.Path());
        EXPECT_TRUE(found == *flushed || found == *flushed + 1) << found << " after flush " << *flushed;
        // An interrupted write must not be taken for damage.
        EXPECT_FALSE(fs::exists(folder.Path() / "store.db.damaged-1"));
    }
    // If no write were caught, the first child would live and the loop would end at once with
    // every check passed.
    EXPECT_GT(write, 20) << "the writes were not intercepted";
}

TEST(DiskStore, WhicheverWriteFailsFlushTellsTheTruth) {
    for (const auto fault : {FaultyDisk::Fault::FailOnce, FaultyDisk::Fault::StayFull}) {
        const TemporaryFolder folder;
        int refusals = 0;
        // Goes on for as long as the last round's fault was reached. The first round has no
        // earlier one to ask about.
        for (int write = 0; write == 0 || FaultyDisk::HasStruck(); ++write) {
            SCOPED_TRACE(write);
            // The folder is kept between rounds and may hold generation 2 by now, so generation 1
            // is stored over it before the fault is set up.
            StoreGeneration(folder.Path(), 1);
            bool stored = false;
            {
                const FaultyDisk disk(fault, write);
                DiskStore store(folder.Path());
                stored = FlushGeneration(store, 2);
                refusals += !stored;
                // After a single failure, a second flush without any new values must store what
                // the first could not. On a disk that stays full, the first answer stands.
                if (fault == FaultyDisk::Fault::FailOnce) {
                    store.Flush();
                    stored = store.Settle();
                    EXPECT_TRUE(stored);
                }
            }
            // What Settle said last must match what a fresh opening finds.
            EXPECT_EQ(StoredGeneration(folder.Path()), stored ? 2 : 1);
        }
        // Without a single refusal the rounds would have shown nothing about failed writes.
        EXPECT_GT(refusals, 0);
    }
}

// The last flush is handed over as the game closes, so its write may fail after the store has begun to let go.
TEST(DiskStore, AWriteThatFailsOnceAsItClosesIsMadeAgain) {
    for (int write = 0; write == 0 || FaultyDisk::HasStruck(); ++write) {
        SCOPED_TRACE(write);
        const TemporaryFolder folder;
        StoreGeneration(folder.Path(), 1);
        {
            const FaultyDisk disk(FaultyDisk::Fault::FailOnce, write);
            DiskStore store(folder.Path());
            store.SetInt("generation", 2);
            store.SetText("text", TextOf(2));
            // Nothing waits for the outcome here, so the destructor has to see the write through,
            // including a second try when the fault strikes.
            store.Flush();
        }
        EXPECT_EQ(StoredGeneration(folder.Path()), 2);
    }
}

// Closing lands at any point of the writer's work, as when a player quits right after a flush.
TEST(DiskStore, ClosingRightAfterAFlushStoresIt) {
    const TemporaryFolder folder;
    for (int generation = 1; generation <= 40; ++generation) {
        {
            DiskStore store(folder.Path());
            store.SetInt("generation", generation);
            // The remainder keeps the letter between a and t, while the number itself runs on to
            // 40.
            store.SetText("text", TextOf(generation % 20));
            store.Flush();
            // The pause grows from 50 to 2000 microseconds, so that closing meets the writer at a
            // different point each round.
            std::this_thread::sleep_for(std::chrono::microseconds(50 * generation));
        }
        ASSERT_EQ(DiskStore(folder.Path()).GetInt("generation"), generation);
    }
}

TEST(DiskStore, ADamagedFileIsSetAsideAndTheSpareUsed) {
    // The file is replaced by other text, emptied, cut in half, or changed in one byte inside the
    // long stored text.
    const std::function<void(std::string&)> damages[] = {
        [](std::string& bytes) { bytes = "not a database at all"; },
        [](std::string& bytes) { bytes.clear(); },
        [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
        [](std::string& bytes) { bytes.at(bytes.rfind("bbbb")) = 'x'; },
    };
    const TemporaryFolder folder;
    StoreGeneration(folder.Path(), 1);
    int count = 0;
    for (const auto& damage : damages) {
        // The opening at the end of the previous round has put a sound store.db back, so each
        // damage starts from a whole file.
        std::string bytes = ReadFile(folder.Path() / "store.db").value();
        damage(bytes);
        WriteFile(folder.Path() / "store.db", bytes);

        EXPECT_EQ(StoredGeneration(folder.Path()), 1);
        // The damaged bytes are kept exactly as they were, under the next free number: 1 for the
        // first round, 4 for the last.
        EXPECT_TRUE(ReadFile(folder.Path() / ("store.db.damaged-" + std::to_string(++count))) == bytes) << count;
    }
}

TEST(DiskStore, WithTheSpareDamagedTooItStartsAfreshAndKeepsBoth) {
    const TemporaryFolder folder;
    WriteFile(folder.Path() / "store.db", "first wreck");
    WriteFile(folder.Path() / "store.spare.db", "second wreck");

    EXPECT_EQ(StoredGeneration(folder.Path()), 0);
    // Each wreck is set aside under its own file's name, so neither overwrites the other.
    EXPECT_EQ(ReadFile(folder.Path() / "store.db.damaged-1"), "first wreck");
    EXPECT_EQ(ReadFile(folder.Path() / "store.spare.db.damaged-1"), "second wreck");
}

// A flipped byte spoils one value, not the file: with no sound spare, the values that still pass their checks stay.
TEST(DiskStore, WithNoSoundSpareItKeepsTheValuesThatTheDamagedFilesStillHold) {
    const std::string first(6000, 'b'), second(6000, 'c');
    // Flips the lowest bit of one letter in the last run of four, which turns b into c or c into
    // b. If the run is not there, `at` throws and the test fails.
    const auto flipIn = [](const fs::path& file, char letter) {
        std::string bytes = ReadFile(file).value();
        bytes.at(bytes.rfind(std::string(4, letter))) ^= 1;
        WriteFile(file, bytes);
    };
    struct Case {
        const char* spare;
        KeyValueStore::Entries kept;
    };
    // In the first case store.db loses `first` and the spare loses `second`, so the two files
    // together still give all three values. In the second case there is no spare to supply
    // `first`.
    const Case cases[] = {
        {"damaged elsewhere", {{"first", first}, {"second", second}, {"count", 3}}},
        {"missing", {{"second", second}, {"count", 3}}},
    };
    for (const auto& [test, isDiskFullAtFirst] : {std::pair(cases[0], false), std::pair(cases[1], false),
                                                  std::pair(cases[0], true), std::pair(cases[1], true)}) {
        SCOPED_TRACE(std::string("spare ") + test.spare +
                     (isDiskFullAtFirst ? ", a full disk at the first opening" : ""));
        const TemporaryFolder folder;
        {
            DiskStore store(folder.Path());
            store.SetText("first", first);
            store.SetText("second", second);
            store.SetInt("count", 3);
            ASSERT_TRUE(store.Flush() && store.Settle());
        }
        flipIn(folder.Path() / "store.db", 'b');
        // If `first` is expected back, the spare must be there to supply it, so it is damaged in
        // the other value only.
        if (test.kept.contains("first")) {
            flipIn(folder.Path() / "store.spare.db", 'c');
        } else {
            fs::remove(folder.Path() / "store.spare.db");
        }
        if (isDiskFullAtFirst) {
            // The refused opening must not use up what the damaged files still hold: the next
            // opening has to find the same values as if this one had never been tried.
            const FaultyDisk full(FaultyDisk::Fault::StayFull, 0);
            EXPECT_THROW(DiskStore{folder.Path()}, std::runtime_error);
        }

        const KeyValueStore::Entries found = DiskStore(folder.Path()).Flushed();
        // The keys are compared first, so that a failure names the missing ones in a readable way.
        EXPECT_EQ(KeysOf(found), KeysOf(test.kept));
        EXPECT_TRUE(found == test.kept);
        EXPECT_TRUE(fs::exists(folder.Path() / "store.db.damaged-1"));
        EXPECT_EQ(fs::exists(folder.Path() / "store.spare.db.damaged-1"), test.kept.contains("first"));
    }
}

// A log whose header fails its checksum is passed over by SQLite, and with it every write since the last closing.
TEST(DiskStore, ALogWithADamagedHeaderKeepsItsWritesOrTellsThatTheyAreLost) {
    using enum KeyValueStore::Recovery;
    struct Case {
        const char* name;
        // Offsets into the log's header, which takes up its first 32 bytes.
        std::vector<size_t> damaged;
        int generation;
        KeyValueStore::Recovery recovery;
    };
    const Case cases[] = {
        // One wrong byte is mended wherever it lies.
        {"its magic", {3}, 2, None},
        {"its page size", {10}, 2, None},
        {"its checkpoint count", {15}, 2, None},
        {"a salt", {17}, 2, None},
        {"its checksum", {31}, 2, None},
        // Two are not, and the file holds what it held at its last closing.
        {"two bytes", {16, 28}, 1, Remains},
    };
    for (const auto& [name, damaged, generation, recovery] : cases) {
        SCOPED_TRACE(name);
        const TemporaryFolder folder;
        StoreGeneration(folder.Path(), 1);
        // Killed after the flush, the store holds it in the log alone.
        const int status = StatusOfChild([&]() -> int {
            DiskStore store(folder.Path());
            // `_exit` skips the store's destructor, so no closing moves the log's writes into
            // store.db. The exit code tells the parent whether the flush was stored.
            _exit(FlushGeneration(store, 2) ? 0 : 1);
        });
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        std::string log = ReadFile(folder.Path() / "store.db-wal").value();
        // Anything beyond the header shows that the log really carries writes.
        ASSERT_GT(log.size(), 32u);
        for (const size_t at : damaged) log[at] = static_cast<char>(log[at] ^ 0x10);
        WriteFile(folder.Path() / "store.db-wal", log);

        {
            DiskStore store(folder.Path());
            EXPECT_EQ(store.GetInt("generation"), generation);
            EXPECT_TRUE(store.GetText("text") == TextOf(generation));
            EXPECT_EQ(store.TakeRecovery(), recovery);
        }
        // The log is set aside as it was found, with the wrong bytes still in it.
        EXPECT_TRUE(ReadFile(folder.Path() / "store.db.damaged-1-wal") == log);
        // A second opening gives the same generation, so what the first one made of the log has
        // lasted.
        EXPECT_EQ(StoredGeneration(folder.Path()), generation);
    }
}

TEST(DiskStore, TellsOnceWhatOpeningHadToMakeDoWith) {
    using enum KeyValueStore::Recovery;
    const auto wreck = [](const fs::path& file) { WriteFile(file, "a wreck"); };
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
        KeyValueStore::Recovery recovery;
    };
    const Case cases[] = {
        {"a first opening",
         [](const fs::path& folder) {
             // Takes away what the setup stored, so that the store meets an empty folder. The
             // folder itself goes too and has to be made again.
             fs::remove_all(folder);
             fs::create_directory(folder);
         },
         None},
        {"a sound file", [](const fs::path&) {}, None},
        {"a damaged file beside a sound spare", [&](const fs::path& folder) { wreck(folder / "store.db"); }, Spare},
        {"a missing file beside a sound spare", [](const fs::path& folder) { fs::remove(folder / "store.db"); }, Spare},
        {"a damaged file that still holds values, with no spare",
         [](const fs::path& folder) {
             // The letters lie inside the long text, so only that value is spoiled and the two
             // numbers can still be read.
             std::string bytes = ReadFile(folder / "store.db").value();
             bytes.at(bytes.rfind("bbbb")) = 'x';
             WriteFile(folder / "store.db", bytes);
             fs::remove(folder / "store.spare.db");
         },
         Remains},
        {"two wrecks",
         [&](const fs::path& folder) {
             wreck(folder / "store.db");
             wreck(folder / "store.spare.db");
         },
         Lost},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const TemporaryFolder folder;
        {
            DiskStore store(folder.Path());
            store.SetInt("generation", 1);
            store.SetText("text", TextOf(1));
            store.SetInt("other", 2);
            ASSERT_TRUE(store.Flush() && store.Settle());
        }
        test.damage(folder.Path());
        DiskStore store(folder.Path());
        EXPECT_EQ(store.TakeRecovery(), test.recovery);
        // Taking the report clears it, so a second call has nothing to tell.
        EXPECT_EQ(store.TakeRecovery(), None);
    }
}

TEST(DiskStore, TheSpareAsItWasBeforeThisOpeningStaysAtHandAsTheOlderCopy) {
    const TemporaryFolder folder;
    const fs::path older = folder.Path() / "older";
    StoreGeneration(folder.Path(), 1);
    // The store is closed by now, and this copy of generation 1 later stands in for a spare that
    // is one save behind.
    fs::copy_file(folder.Path() / "store.db", older);
    StoreGeneration(folder.Path(), 2);
    fs::copy_file(older, folder.Path() / "store.spare.db", fs::copy_options::overwrite_existing);

    const DiskStore store(folder.Path());
    EXPECT_EQ(store.GetInt("generation"), 2);
    EXPECT_EQ(std::get<int>(store.Older().at("generation")), 1);
    // Opening has already brought the spare file up to generation 2, so generation 1 is now to be
    // had through Older alone.
    EXPECT_EQ(StoreFile(folder.Path() / "store.spare.db").ReadAll().at("generation"), KeyValueStore::Value(2));
}

TEST(DiskStore, AFolderWhereNoStoreCanBeMadeIsRefusedInThePlayersWords) {
    const TemporaryFolder folder;
    const FaultyDisk full(FaultyDisk::Fault::StayFull, 0);
    try {
        const DiskStore store(folder.Path());
        // Reached only if the constructor does not throw; without it, a store that opened would
        // pass unnoticed.
        ADD_FAILURE() << "the store opened";
    } catch (const std::runtime_error& refusal) {
        EXPECT_EQ(refusal.what(), "磁盘空间不足，无法在 " + folder.Path().string() + " 中存档");
    }
}

TEST(DiskStore, ASecondCopyIsRefusedInThePlayersWords) {
    const TemporaryFolder folder;
    DiskStore first(folder.Path());
    try {
        const DiskStore second(folder.Path());
        ADD_FAILURE() << "the second copy opened";
    } catch (const std::runtime_error& refusal) {
        EXPECT_EQ(refusal.what(), "游戏已经在运行，正在使用存档文件夹 " + folder.Path().string());
    }
    // Refusing the second store must leave the first one able to write.
    EXPECT_TRUE(FlushGeneration(first, 1));
}

// A program that reads the file, such as a backup, may hold it past the folder's lock.
TEST(DiskStore, AFileThatAnotherProgramHoldsIsRefusedInThePlayersWordsAndLeftAsItIs) {
    const TemporaryFolder folder;
    StoreGeneration(folder.Path(), 1);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((folder.Path() / "store.db").c_str(), &other), SQLITE_OK);
    // The transaction stays open, and with it the hold on the file, until the rollback below.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    try {
        const DiskStore store(folder.Path());
        ADD_FAILURE() << "the store opened";
    } catch (const std::runtime_error& refusal) {
        EXPECT_EQ(refusal.what(), "另一个程序正在使用 " + folder.Path().string() + " 中的存档，请关闭它后再启动游戏");
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The other program has let go by now, and the save is still there, neither set aside nor
    // replaced.
    EXPECT_EQ(StoredGeneration(folder.Path()), 1);
}

TEST(DiskStore, AFileReadOnlyGivesItsValuesAndRefusesEveryWrite) {
    const TemporaryFolder folder;
    // Characters that mean something in a file name given as a URI.
    const fs::path odd = folder.Path() / "50% ?#";
    // The folder does not exist yet; opening the store makes it.
    StoreGeneration(odd, 1);

    StoreFile file(odd / "store.db", StoreFile::Access::ReadOnly);
    const KeyValueStore::Entries stored = file.ReadAll();
    EXPECT_EQ(stored.at("generation"), KeyValueStore::Value(1));
    try {
        // These are the values just read, so the refusal does not depend on whether anything would
        // change.
        file.Write(stored, {});
        ADD_FAILURE() << "the write was taken";
    } catch (const RefusedWrite& refusal) {
        EXPECT_EQ(refusal.trouble, KeyValueStore::WriteTrouble::ReadOnly);
    }
    // The read-only file is still open here and does not keep a store from opening beside it.
    EXPECT_EQ(StoredGeneration(odd), 1);
}

}  // namespace
