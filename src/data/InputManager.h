#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Behaviour.h"

class UiRect;

/// Hands the back key and the debug keys to the match, or else to the menus, and answers input queries that the menus
/// can switch off. The pointer is the only button.
class InputManager : public Behaviour {
public:
    static Ref<InputManager> instance() { return instance_; }
    static inline Ref<InputManager> instance_;
    /// False while the menus block input.
    static inline bool isKeysEnabled = true;

    void OnCreate() override;
    void OnFrame() override;

    /// Tells whether the key was used.
    static bool ProcessKey(Key key);
    static bool GetKeyDown(Key key) { return isKeysEnabled && Input::KeyPressed(key); }
    static bool GetMouseButton() { return isKeysEnabled && Input::PointerHeld(); }
    static bool GetMouseButtonDown() { return isKeysEnabled && Input::PointerPressed(); }
    /// These two answer even while input is blocked.
    static bool GetMouseButtonUp() { return Input::PointerReleased(); }
    static Touch GetTouch(int index);

    /// The rectangle's size in the world, centred on its position whatever its pivot.
    static Box RectTransformToScreenSpace(const Ref<UiRect>& rect);
    /// Edges included.
    static bool isPointInRect(Vec2 point, const Ref<UiRect>& rect) {
        return RectTransformToScreenSpace(rect).Contains(point);
    }
};
