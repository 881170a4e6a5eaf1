#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

/// What a routine waits for: `co_await Wait::Seconds(1);`. Every wait lasts at least until the next frame or step.
class Wait {
public:
    static Wait NextFrame();
    static Wait NextFixedStep();
    static Wait Seconds(float gameSeconds);
    static Wait RealSeconds(float realSeconds);
    /// Asks once a frame. This one does not wait at all when the condition already holds.
    static Wait Until(std::function<bool()> condition);

    bool await_ready() const;
    void await_suspend(std::coroutine_handle<> routine);
    void await_resume() const {}

private:
    friend class Scheduler;
    enum class Kind { Frame, FixedStep, GameTime, RealTime, Condition };

    Wait(Kind kind, double due);
    bool IsOver(bool inFixedStep) const;

    Kind kind_;
    double due_;
    int64_t begunAt_;
    std::function<bool()> condition_;
};

/// A coroutine that a behaviour runs across frames: `Run(Blink(0.5f));`. It can `co_await` another routine.
/// Take parameters by value, and never write one as a capturing lambda: references do not outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) const noexcept {
                return self.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ResumeCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const { return !frame_; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
        frame_.promise().caller = caller;
        return frame_;
    }
    void await_resume() const {
        if (frame_ && frame_.promise().error) std::rethrow_exception(frame_.promise().error);
    }

private:
    friend class Scheduler;
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

struct RunningRoutine;

/// Names a started routine. An empty or stale handle is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine_(std::move(routine)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> routine_;
};
