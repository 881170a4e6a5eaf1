#pragma once

#include <string>

#include "drive/Words.h"

class Driver;

/// A script command. Defining one at file scope in commands/ is all it takes to add it:
///
///     const DriveCommand kWait("wait", "SECONDS", [](Driver& driver, Words& words) { driver.Wait(words.Number()); });
///
/// A name may have several words; the longest that fits a line is taken. A command fails by throwing.
class DriveCommand {
public:
    using Action = void (*)(Driver& driver, Words& words);

    DriveCommand(std::string name, std::string arguments, Action action);

    /// Throws if no command fits, if the command fails, or if it leaves words unread.
    static void Run(Driver& driver, const std::string& line);

    /// Every command with its arguments, one a line.
    static std::string Summary();
};
