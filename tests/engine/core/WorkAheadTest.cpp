#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/WorkAhead.h"

namespace {

/// Waits a generous while for a thread to do `piece`: false, rather than waiting for ever, if none does.
bool IsDoneSoon(const WorkAhead::Piece& piece) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!piece.IsDone()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::yield();
    }
    return true;
}

}  // namespace

TEST(WorkAhead, EachPieceIsDoneOnceByAThreadOrByItsOwner) {
    constexpr int kPieces = 40;
    std::vector<std::atomic<int>> runs(kPieces);
    std::vector<std::shared_ptr<WorkAhead::Piece>> pieces;
    for (int i = 0; i < kPieces; ++i) pieces.push_back(WorkAhead::Start([&runs, i] { ++runs[i]; }, 1 << 20));
    // Collected last first, so that some are still waiting and are done here.
    for (int i = kPieces - 1; i >= 0; --i) {
        pieces[i]->Collect();
        EXPECT_TRUE(pieces[i]->IsDone());
        EXPECT_EQ(runs[i], 1) << i;
    }
    pieces[0]->Collect();
    EXPECT_EQ(runs[0], 1);
}

TEST(WorkAhead, APieceLargerThanTheAllowanceIsStillDoneAndWhatItThrowsComesOutOfCollect) {
    const auto failing = WorkAhead::Start([] { throw std::runtime_error("unreadable"); }, size_t{1} << 40);
    bool done = false;
    const auto after = WorkAhead::Start([&done] { done = true; }, 1);
    EXPECT_THROW(failing->Collect(), std::runtime_error);
    after->Collect();
    EXPECT_TRUE(done);
}

TEST(WorkAhead, PiecesDroppedUncollectedFreeTheirPlace) {
    // Many rounds, for the race of a piece dropped while a thread waits for room.
    for (int i = 0; i < 5000; ++i) {
        const auto piece = WorkAhead::Start([] {}, size_t{8} << 20);
        ASSERT_TRUE(IsDoneSoon(*piece)) << "round " << i;
    }
    // Were the dropped ones still counted, nothing more would be done ahead.
    const auto last = WorkAhead::Start([] {}, 1);
    EXPECT_TRUE(IsDoneSoon(*last));
}

TEST(WorkAhead, ASmallPiecePassesOneThatWaitsForRoomButNotOnceThatOneHasWaitedLong) {
    using namespace std::chrono_literals;
    std::atomic<bool> isHeld = true, hasBegun = false;
    const auto holding = WorkAhead::Start(
        [&] {
            hasBegun = true;
            while (isHeld) std::this_thread::sleep_for(1ms);
        },
        8 << 20);
    while (!hasBegun) std::this_thread::yield();
    // Begun only when the holding one is done: with it, it would be over the allowance.
    const auto large = WorkAhead::Start([] {}, 10 << 20);
    const auto passing = WorkAhead::Start([] {}, 1 << 20);
    for (int i = 0; i < 5000 && !passing->IsDone(); ++i) std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(passing->IsDone());
    EXPECT_FALSE(large->IsDone());

    std::this_thread::sleep_for(300ms);
    const auto late = WorkAhead::Start([] {}, 1 << 20);
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(late->IsDone());
    isHeld = false;
    holding->Collect();
    for (int i = 0; i < 5000 && !(large->IsDone() && late->IsDone()); ++i) std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(large->IsDone());
    EXPECT_TRUE(late->IsDone());
}
