#pragma once

#include <optional>
#include <string_view>

/// The keys that the engine knows. Letters, digits and function keys each form an unbroken run.
// clang-format off
enum class Key {
    Escape,  // Also the phone's back key.
    Enter, Space, Tab, Backspace, Delete, Home, End, Left, Right, Up, Down, Shift, Control,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};
// clang-format on

inline constexpr int kKeyCount = static_cast<int>(Key::F12) + 1;

/// The enumerator's name, except that digits are plain: "Escape", "W", "7", "F2".
std::string_view KeyName(Key key);

/// The reverse of KeyName; none for an unknown name.
std::optional<Key> KeyFromName(std::string_view name);
