/*
 * Maps keys to names and back through one table, where a key's numeric value is its index. The
 * assertion checks only the table's length, so the order must be kept in step with Key by hand.
 */
#include "engine/input/Key.h"

#include <algorithm>
#include <array>

namespace {

// clang-format off
constexpr auto kNames = std::to_array<std::string_view>({
    "Escape",
    "Enter", "Space", "Tab", "Backspace", "Delete", "Home", "End", "Left", "Right", "Up", "Down", "Shift", "Control",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
});
// clang-format on
static_assert(kNames.size() == kKeyCount);

}  // namespace

// `at` throws for a value outside the table.
std::string_view KeyName(Key key) { return kNames.at(static_cast<size_t>(key)); }

// Matches exactly, case included: "a" finds nothing.
std::optional<Key> KeyFromName(std::string_view name) {
    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end()) return std::nullopt;
    return static_cast<Key>(found - kNames.begin());
}
