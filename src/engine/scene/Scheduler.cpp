/*
 * Runs the coroutines of behaviours. `Start` lists a routine and runs it at once up to its first
 * wait, which reaches `Suspend` and is noted on the executing routine. `ResumeDue` then walks the
 * list in a frame or fixed step and resumes the routines whose waits are over. A routine that
 * ends, fails, is stopped or loses its owner is freed, and its entry goes at the end of a
 * `ResumeDue`.
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/Stage.h"
#include "engine/scene/Time.h"

namespace {

/// Fifty frames of 0.02f fall a hair short of one second, and must still end a wait of one.
constexpr double kTimeTolerance = 1e-4;

auto& routines = *new std::vector<std::shared_ptr<RunningRoutine>>;
RunningRoutine* executing = nullptr;

}  // namespace

// `begunAt_` counts in fixed steps for a fixed-step wait and in frames for the others, and
// `IsOver` compares it with the same counter.
Wait::Wait(Kind kind, double due)
    : kind_(kind), due_(due), begunAt_(kind == Kind::FixedStep ? Time::fixedStepCount_ : Time::frameCount_) {}

Wait Wait::NextFrame() { return {Kind::Frame, 0}; }

Wait Wait::NextFixedStep() { return {Kind::FixedStep, 0}; }

Wait Wait::Seconds(float gameSeconds) { return {Kind::GameTime, Time::now_ + gameSeconds - kTimeTolerance}; }

Wait Wait::RealSeconds(float realSeconds) { return {Kind::RealTime, Time::realNow_ + realSeconds - kTimeTolerance}; }

Wait Wait::Until(std::function<bool()> condition) {
    Wait wait(Kind::Condition, 0);
    wait.condition_ = std::move(condition);
    return wait;
}

// A condition that already holds does not suspend the routine; the other kinds always do.
bool Wait::await_ready() const { return kind_ == Kind::Condition && condition_(); }

void Wait::await_suspend(std::coroutine_handle<> routine) { Scheduler::Suspend(routine, *this); }

bool Wait::IsOver(bool inFixedStep) const {
    if (kind_ == Kind::FixedStep) return inFixedStep && Time::fixedStepCount_ > begunAt_;
    // These waits end only in a frame pass, and never in the frame that began them: `Seconds(0)`
    // begun in frame 7 ends in frame 8 at the earliest.
    if (inFixedStep || Time::frameCount_ == begunAt_) return false;
    switch (kind_) {
        case Kind::GameTime: return Time::now_ >= due_;
        case Kind::RealTime: return Time::realNow_ >= due_;
        case Kind::Condition: return condition_();
        default: return true;
    }
}

bool RoutineHandle::IsRunning() const {
    const auto running = routine_.lock();
    return running && !running->stopped;
}

void RoutineHandle::Stop() const {
    const auto running = routine_.lock();
    if (!running) return;
    running->stopped = true;
    // A routine that stops itself is still running in its frame, so `Resume` frees it once control
    // is back.
    if (!running->executing) running->routine.reset();
}

RoutineHandle Scheduler::Start(Behaviour& owner, Routine routine) {
    if (!routine.frame_) return {};
    const auto running = std::make_shared<RunningRoutine>();
    running->owner = &owner;
    running->resumePoint = routine.frame_;
    running->routine.emplace(std::move(routine));
    routines.push_back(running);

    std::erase_if(owner.routines_, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // Stored before the first run, so the owner already has the handle while the routine executes.
    owner.routines_.emplace_back(running);
    Resume(*running, false);
    return RoutineHandle(running);
}

void Scheduler::ResumeDue(bool inFixedStep) {
    // Routines started during the pass are appended past `count` and wait for the next pass,
    // having had their first run in `Start`. An index stays valid when the vector grows, and
    // erasing waits until the walk is over.
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
        if (!routines[i]->stopped) Resume(*routines[i], inFixedStep);
    }
    std::erase_if(routines, [](const auto& running) { return running->stopped; });
}

void Scheduler::Suspend(std::coroutine_handle<> resumePoint, const Wait& wait) {
    executing->resumePoint = resumePoint;
    executing->wait = &wait;
}

void Scheduler::Resume(RunningRoutine& running, bool inFixedStep) {
    // A routine may start another, which nests this call, so the outer one is restored afterwards.
    RunningRoutine* const outer = std::exchange(executing, &running);
    running.executing = true;
    const bool sound = running.owner && Stage::Call(*running.owner, [&] {
                           // Tested inside `Call`, so a condition that throws is reported and ends
                           // its routine.
                           if (running.wait && !running.wait->IsOver(inFixedStep)) return;
                           // The condition itself may have stopped the routine.
                           if (!running.stopped) running.resumePoint.resume();
                           running.routine->await_resume();
                       });
    running.executing = false;
    executing = outer;

    if (!sound || running.routine->frame_.done()) running.stopped = true;
    if (running.stopped) running.routine.reset();
}
