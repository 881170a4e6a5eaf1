#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Behaviour.h"

struct RunningRoutine {
    Ref<Behaviour> owner;
    /// Empty once it has ended and its frame is freed.
    std::optional<Routine> routine;
    /// The innermost routine that waits, and its wait, which lives in that routine's frame.
    std::coroutine_handle<> resumePoint;
    const Wait* wait = nullptr;
    bool stopped = false;
    bool executing = false;
};

/// Resumes routines when their waits are over, in the order in which they were started. Private to this library.
class Scheduler {
public:
    static RoutineHandle Start(Behaviour& owner, Routine routine);
    static void ResumeDue(bool inFixedStep);
    /// Notes what the executing routine waits for.
    static void Suspend(std::coroutine_handle<> resumePoint, const Wait& wait);

private:
    static void Resume(RunningRoutine& running, bool inFixedStep);
};
