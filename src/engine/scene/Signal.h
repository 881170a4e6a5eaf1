#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/Ref.h"

class Behaviour;
class SceneObject;

/// A value handed to an action: plain, or an object that a template referred to.
struct ActionArgument {
    Json value;
    Ref<SceneObject> object;
};

/// An action that a template tied to a signal. Without a behaviour it is the object's own `SetActive`.
struct ActionBinding {
    Ref<SceneObject> object;
    Ref<Behaviour> behaviour;
    std::string action;
    /// When there are none, the action gets the signal's own values.
    std::vector<ActionArgument> arguments;

    void Call(const std::vector<Json>& signalValues) const;
};

/// The part of a signal that templates fill and copies keep.
struct SignalBindings {
    std::vector<ActionBinding> bindings;
};

/// Calls the actions that its template bound, then the listeners that code added, each in order.
/// A listener may connect, clear or emit again; an error ends that listener only.
template <class... Args>
class Signal : public SignalBindings {
public:
    using Listener = std::function<void(Args...)>;

    /// The listener is dropped when `owner` is gone.
    void Connect(Ref<const Tracked> owner, Listener listener) {
        std::erase_if(listeners_, [](const Entry& entry) { return entry.owned && !entry.owner; });
        listeners_.push_back({std::move(owner), true, std::move(listener)});
    }
    /// For a listener that captures nothing that can die.
    void Connect(Listener listener) { listeners_.push_back({nullptr, false, std::move(listener)}); }
    void Disconnect(const Tracked* owner) {
        std::erase_if(listeners_, [owner](const Entry& entry) { return entry.owned && entry.owner == owner; });
    }
    /// Drops the listeners of code; a template's bindings stay.
    void Clear() { listeners_.clear(); }
    bool IsConnected() const { return !bindings.empty() || !listeners_.empty(); }

    void Emit(Args... args) const {
        if (!IsConnected()) return;
        const std::vector<Entry> listeners = listeners_;
        for (const ActionBinding& binding : std::vector(bindings)) binding.Call({AsJson(args)...});
        for (const Entry& entry : listeners) {
            if (!entry.owned || entry.owner) Shielded("listener", [&] { entry.listener(args...); });
        }
    }

private:
    struct Entry {
        Ref<const Tracked> owner;
        bool owned;
        Listener listener;
    };

    template <class T>
    static Json AsJson(const T& value) {
        if constexpr (std::is_convertible_v<T, Json>) return value;
        return nullptr;
    }

    std::vector<Entry> listeners_;
};
