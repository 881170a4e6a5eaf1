#pragma once

#include <vector>

#include "engine/ui/Control.h"

class ToggleGroup;

/// On or off; a click flips it.
class Toggle final : public Control {
public:
    void Describe(Fields& fields) override;
    void OnAssembled() override;
    void OnPointerClick(const PointerEvent& event) override;

    bool IsOn() const { return on_; }
    /// Raises `onChanged` on a real change. Turning on turns the rest of its group off first.
    void SetOn(bool on) { Switch(on, true); }
    void SetOnSilently(bool on) { Switch(on, false); }

    Signal<bool> onChanged;

private:
    void Switch(bool on, bool notify);
    void ShowState();
    Ref<ToggleGroup> Group() const;

    bool on_ = false;
    std::vector<Ref<SceneObject>> whenOn_;
    std::vector<Ref<SceneObject>> whenOff_;
};
