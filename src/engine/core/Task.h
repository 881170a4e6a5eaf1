#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Ref.h"

/// A result that comes now, on a later frame, or never. Copies share it: keep one to complete, hand one out.
template <class T>
class Task {
public:
    using Continuation = std::function<void(const T&)>;

    static Task Done(T result) {
        Task task;
        task.Complete(std::move(result));
        return task;
    }

    bool IsDone() const { return state_->result.has_value(); }
    const T& Result() const {
        if (!IsDone()) ThrowError("the task has no result yet");
        return *state_->result;
    }

    /// Runs the waiting continuations in order. Only the first result counts.
    void Complete(T result) const {
        if (IsDone()) return;
        const std::shared_ptr<State> state = state_;
        state->result = std::move(result);
        for (const Continuation& next : std::exchange(state->waiting, {})) {
            Shielded("task", [&] { next(*state->result); });
        }
    }

    /// Runs `next` when the result is there, at once if it is already.
    void Then(Continuation next) const {
        if (!IsDone()) return state_->waiting.push_back(std::move(next));
        const std::shared_ptr<State> state = state_;
        Shielded("task", [&] { next(*state->result); });
    }
    /// The same, unless `owner` is gone by then.
    void Then(Ref<const Tracked> owner, Continuation next) const {
        Then([owner, next = std::move(next)](const T& result) {
            if (owner) next(result);
        });
    }

private:
    struct State {
        std::optional<T> result;
        std::vector<Continuation> waiting;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};
