#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

/// What a handle shares with its target, so that it can tell when the target is gone.
struct Lifeline {
    int holders = 1;
    bool alive = true;

    static void Release(Lifeline* line) noexcept;
};

/// Base of everything that a `Ref` can point at.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    bool IsAlive() const { return lifeline_->alive; }

protected:
    /// From now on every handle tests as none, though the memory may stay a while.
    void CutLifeline() { lifeline_->alive = false; }

private:
    template <class>
    friend class Ref;
    Lifeline* lifeline_ = new Lifeline;
};

[[noreturn]] void ThrowNone(const std::type_info& handle);

/// A checked weak handle. It tests as none once its target is destroyed, and using none throws.
/// `T` may be incomplete wherever the handle is only stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : Ref(target, target ? static_cast<const Tracked*>(target)->lifeline_ : nullptr) {}
    Ref(const Ref& other) : Ref(other.target_, other.line_) {}
    Ref(Ref&& other) noexcept
        : target_(std::exchange(other.target_, nullptr)), line_(std::exchange(other.line_, nullptr)) {}
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.Pointer(), other.line_) {}
    ~Ref() {
        if (line_) Lifeline::Release(line_);
    }
    Ref& operator=(Ref other) noexcept {
        std::swap(target_, other.target_);
        std::swap(line_, other.line_);
        return *this;
    }

    explicit operator bool() const { return line_ && line_->alive; }
    T* operator->() const {
        if (!line_ || !line_->alive) ThrowNone(typeid(Ref));
        return target_;
    }
    T& operator*() const { return *operator->(); }
    /// Null for none. Good until the end of the frame; never store it.
    T* Pointer() const { return *this ? target_ : nullptr; }
    /// None unless the target is a `Derived`.
    template <class Derived>
    Ref<Derived> As() const {
        return dynamic_cast<Derived*>(Pointer());
    }

    template <class Other>
    bool operator==(const Ref<Other>& other) const {
        return *this ? line_ == other.line_ : !other;
    }
    bool operator==(const T* other) const { return Pointer() == other; }
    bool operator==(std::nullptr_t) const { return !*this; }
    /// For map keys only: the order differs from run to run, so no rule may depend on it.
    bool operator<(const Ref& other) const { return line_ < other.line_; }

private:
    template <class>
    friend class Ref;

    Ref(T* target, Lifeline* line) : target_(target), line_(line) {
        if (line_) ++line_->holders;
    }

    T* target_ = nullptr;
    Lifeline* line_ = nullptr;
};
