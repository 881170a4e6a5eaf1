/*
 * Keeps a behaviour's callbacks in step with its own switch and its object's state. SetEnabled and
 * Retire go through RefreshRunning, which compares what should run with what does and activates or
 * deactivates only on a difference. Retire then ends that life, and routines start only while the
 * object is active.
 */
#include "engine/scene/Behaviour.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Stage.h"

namespace {

Routine CallAfter(float seconds, std::function<void()> action) {
    // The action is a by-value parameter, so the coroutine keeps it through the wait.
    co_await Wait::Seconds(seconds);
    action();
}

}  // namespace

std::string_view Behaviour::ClassName() const { return Registry::NameOf(*class_); }

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    RefreshRunning();
}

void Behaviour::Remove() { Stage::Get().RemoveLater(*this); }

// Callbacks may switch things again, so each test reads the state of that moment.
void Behaviour::RefreshRunning() {
    // Marked before the call, so that a callback that comes back here does not create twice; a
    // disabled behaviour is created too.
    if (object_->IsActive() && !std::exchange(created_, true)) Stage::Call(*this, [this] { OnCreate(); });

    const bool shouldRun = enabled_ && object_->IsActive() && IsAlive();
    if (running_ == shouldRun) return;
    running_ = shouldRun;
    if (shouldRun) {
        Stage::Get().Enlist(*this);
        Stage::Call(*this, [this] { OnActivate(); });
    } else {
        Stage::Get().Delist(*this);
        Stage::Call(*this, [this] { OnDeactivate(); });
    }
}

void Behaviour::Retire() {
    // It still runs when its object is destroyed from within the very deactivation that had not reached it yet.
    if (running_) RefreshRunning();
    // Only a created behaviour gets OnDestroy, and a second Retire finds the mark gone.
    if (std::exchange(created_, false)) OnDestroy();
}

RoutineHandle Behaviour::Run(Routine routine) {
    if (object_->IsActive()) return Scheduler::Start(*this, std::move(routine));
    Log::Warning(Format("{} is inactive, so its routine does not start", object_->Path()));
    return {};
}

RoutineHandle Behaviour::After(float seconds, std::function<void()> action) {
    return Run(CallAfter(seconds, std::move(action)));
}

void Behaviour::StopRoutines() {
    // The list is emptied before any Stop runs, so the loop goes over its own copy.
    for (const RoutineHandle& routine : std::exchange(routines_, {})) routine.Stop();
}

bool Behaviour::Invoke(std::string_view action, const std::vector<Json>& arguments) {
    const Fields::Caller call = Fields::FindAction(*this, action);
    if (!call) return false;
    Fields::Arguments values;
    for (const Json& argument : arguments) values.push_back({argument});
    call(values, false);
    return true;
}
