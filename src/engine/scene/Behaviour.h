#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

class Collider;
class Fields;

/// Base of everything that is attached to a scene object, the engine's components and the game's alike.
/// An error inside a callback ends that callback only.
class Behaviour : public Tracked {
public:
    /// Names the fields that a template may set and the actions that it may bind; see Fields.h.
    virtual void Describe(Fields&) {}

    /// Once, when the object first becomes active, even if this behaviour is disabled.
    virtual void OnCreate() {}
    /// Each time the behaviour starts running: its object is active and it is enabled.
    virtual void OnActivate() {}
    /// Once, before its first frame or fixed step.
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    /// Another collider began to overlap one of this object's.
    virtual void OnContact(Ref<Collider> /*other*/) {}
    virtual void OnFrame() {}
    /// After frame steps and routines: the turn of animators, tweens and particles.
    virtual void OnAnimate() {}
    virtual void OnLateFrame() {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnQuit() {}
    virtual void OnDeactivate() {}
    /// Only after `OnCreate`.
    virtual void OnDestroy() {}

    /// Structural notices for engine components. They come whether or not the object is active.
    /// `OnAssembled`: added by code, or its whole template or copy now stands with every field set.
    virtual void OnAssembled() {}
    virtual void OnParentChanged() {}
    /// A child came, left, changed place or was switched on or off.
    virtual void OnChildrenChanged() {}

    /// Never none while the behaviour lives. Not yet set inside a constructor.
    Ref<SceneObject> Object() const { return object_; }
    SceneObject& RawObject() const { return *object_; }
    std::string_view ClassName() const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active object.
    bool IsRunning() const { return running_; }
    /// Removes this behaviour alone, at the end of the frame.
    void Remove();

    // Shorthands for the same operations of the object.
    const std::string& Name() const { return object_->Name(); }
    void SetActive(bool active) { object_->SetActive(active); }
    bool IsActive() const { return object_->IsActive(); }
    bool IsActiveSelf() const { return object_->IsActiveSelf(); }
    Vec3 Position() const { return object_->Position(); }
    void SetPosition(Vec3 position) { object_->SetPosition(position); }
    template <class T>
    Ref<T> Get() const {
        return object_->Get<T>();
    }

    /// Runs the routine at once to its first wait. It dies when the object is deactivated, not when the behaviour
    /// is disabled. On an inactive object nothing starts.
    RoutineHandle Run(Routine routine);
    /// Calls `action` after this much game time, under the rules of a routine.
    RoutineHandle After(float seconds, std::function<void()> action);
    void StopRoutines();

    /// Wraps a callback that captures `this` for storing elsewhere: it does nothing once this behaviour is gone.
    template <class Callback>
    auto WhileAlive(Callback callback) {
        return [self = Ref<Behaviour>(this), callback = std::move(callback)](auto&&... args) {
            if (self) callback(std::forward<decltype(args)>(args)...);
        };
    }

    /// Calls a described action by name, and tells whether there is one. Surplus arguments are ignored.
    bool Invoke(std::string_view action, const std::vector<Json>& arguments = {});

private:
    friend class ObjectCopier;
    friend class SceneObject;
    friend class Scheduler;
    friend class Stage;
    friend class TemplateBuilder;
    static constexpr int kStepKinds = 4;

    void RefreshRunning();
    void Retire();

    SceneObject* object_ = nullptr;
    const BehaviourClass* class_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    int stepSlots_[kStepKinds] = {-1, -1, -1, -1};
    std::vector<RoutineHandle> routines_;
};

/// What the engine knows of a class of behaviour.
struct BehaviourClass {
    const std::type_info* type;
    std::unique_ptr<Behaviour> (*make)();
    bool (*matches)(const Behaviour&);
    /// Whether it overrides the fixed, frame, animate and late step; the others cost it nothing.
    bool steps[4];
};

// An override changes the type of the member pointer, and a private one hides it.
#define OVERRIDES(T, step) (!requires { requires std::same_as<decltype(&T::step), void (Behaviour::*)()>; })

template <class T>
const BehaviourClass& ClassOf() {
    static constexpr BehaviourClass kClass{
        &typeid(T),
        []() -> std::unique_ptr<Behaviour> {
            if constexpr (std::is_default_constructible_v<T>) return std::make_unique<T>();
            return nullptr;
        },
        [](const Behaviour& behaviour) { return dynamic_cast<const T*>(&behaviour) != nullptr; },
        {OVERRIDES(T, OnFixedStep), OVERRIDES(T, OnFrame), OVERRIDES(T, OnAnimate), OVERRIDES(T, OnLateFrame)}};
    return kClass;
}

#undef OVERRIDES
