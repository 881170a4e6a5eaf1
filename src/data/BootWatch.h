#pragma once

#include <string>

/// The start of the game, from the boot scene until another scene is in the player's hands. Any error on that way
/// stops the start on a screen that says why, for a game that came up half made would fail again at every turn.
class BootWatch {
public:
    /// Each visit of the boot scene starts again.
    static void Begin();
    /// Once a start: on the loading bar, placed anew when the boot scene itself is what failed, and through the host.
    static void Fail(const std::string& reason);
};
