#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiBehaviour.h"

/// Base of the things that a player works. It gives its whole subtree a pressed and a disabled look.
/// One that cannot be used still swallows its touches.
class Control : public UiBehaviour, public PressHandler {
public:
    void Describe(Fields& fields) override;
    void OnDeactivate() override;
    void Affect(UiContext& context) const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    /// Running, interactable, and in no group that forbids it.
    bool IsUsable() const;
    bool IsPressed() const { return finger_ && fingerInside_; }

    bool interactable = true;
    Color pressedTint{0.8f, 0.8f, 0.8f, 1};
    float pressedScale = 0.96f;
    Color disabledTint{0.7f, 0.7f, 0.7f, 1};
    bool disabledGrey = true;

protected:
    /// For controls that show a press by other means.
    void DropPressedLook();

private:
    std::optional<int> finger_;
    bool fingerInside_ = false;
};
