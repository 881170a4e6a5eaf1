#pragma once

#include <sstream>
#include <string>

#include "drive/Driver.h"
#include "support/Frames.h"

/// The real game on the headless host, for a test that plays a few script lines and then asserts in C++:
///
///     DrivenGame game({.save = kVeteranSave});
///     game.Run("until scene MainGUI\n tap Button_Store");
///     EXPECT_TRUE(PopUpStore::instance()->IsActive());
///
/// It boots with its first frame; docs/drive.md lists the commands.
class DrivenGame {
public:
    explicit DrivenGame(DriveOptions options = {}) : driver_(std::move(options), output_) {}

    /// Throws, which fails the test, at the first line that does not hold.
    void Run(const std::string& lines);
    /// What this line writes.
    Json Ask(const std::string& line);
    Json Print(const std::string& what) { return Ask("print " + what); }

    Driver& GetDriver() { return driver_; }
    HeadlessHost& GetHost() { return driver_.GetHost(); }

private:
    std::ostringstream output_;
    Driver driver_;
};

inline constexpr const char* kVeteranSave = "tests/saves/veteran.json";
