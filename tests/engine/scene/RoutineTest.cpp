/*
 * Runs coroutines on a probe and checks how they start, wait, stop and fail. The routines report
 * through counters that live in the test and must outlive them, since they hold only the address.
 */
#include "engine/scene/Probe.h"

namespace {

Routine CountAfter(Wait (*wait)(float), float seconds, int* count) {
    co_await wait(seconds);
    ++*count;
}

Routine CountFrames(int* count) {
    while (true) {
        ++*count;
        co_await Wait::NextFrame();
    }
}

Routine RestartForEver(Ref<Probe> owner, int* count) {
    co_await Wait::NextFrame();
    ++*count;
    // This stops the very routine that is running, which must still reach the next line to start
    // its successor.
    owner->StopRoutines();
    owner->Run(RestartForEver(owner, count));
}

Routine FailInside(int* count) {
    co_await CountAfter(Wait::Seconds, 0, count);
    // The error comes before this inner routine counts, and it skips the last increment too, so
    // the count stays at 1.
    co_await CountAfter([](float) -> Wait { ThrowError("inner"); }, 0, count);
    ++*count;
}

}  // namespace

TEST(Routine, RunsAtOnceSurvivesDisablingAndDiesWithDeactivation) {
    int count = 0;
    const Ref<Probe> probe = Probe::Make("a");
    const RoutineHandle handle = probe->Run(CountFrames(&count));
    EXPECT_EQ(count, 1);
    probe->SetEnabled(false);
    RunFrames(2);
    probe->SetActive(false);
    probe->SetActive(true);
    RunFrames(2);
    // One pass at once and two while disabled make 3; reactivating does not revive the routine.
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(handle.IsRunning());
}

TEST(Routine, GameWaitsStopWithTimeAndRealWaitsDoNot) {
    int game = 0;
    int real = 0;
    const Ref<Probe> probe = Probe::Make("a");
    probe->Run(CountAfter(Wait::Seconds, 1, &game));
    probe->Run(CountAfter(Wait::RealSeconds, 1, &real));
    Time::SetScale(0);
    RunFrames(50);
    EXPECT_EQ(real, 1);
    Time::SetScale(1);
    // Game time stood still during the first 50 frames, so the whole second is still to run.
    RunFrames(49);
    EXPECT_EQ(game, 0);
    RunFrames();
    EXPECT_EQ(game, 1);
}

TEST(Routine, CanStopItselfAndRestartForEver) {
    int count = 0;
    const Ref<Probe> probe = Probe::Make("a");
    probe->Run(RestartForEver(probe, &count));
    RunFrames(1000);
    EXPECT_EQ(count, 1000);
}

TEST(Routine, AnErrorInAnAwaitedRoutineEndsItsCallerToo) {
    ExpectEngineErrors(1);
    int count = 0;
    Probe::Make("a")->Run(FailInside(&count));
    RunFrames(5);
    EXPECT_EQ(count, 1);
}
