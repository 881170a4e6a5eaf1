/*
 * Passes game time, moves the clock, switches the app's focus and waits for the game to quit.
 */
#include "drive/DriveCommand.h"
#include "drive/Driver.h"
#include "engine/Engine.h"

namespace {

// Shifts the clock without asking the driver for a frame, unlike wait.
void MoveClock(Driver&, Words& words) { Clock::Advance(TimeSpan::FromSeconds(words.Number())); }

void SetFocus(Driver& driver, bool hasFocus) {
    driver.GetApp().SetFocus(hasFocus);
    // The step lets a frame run with the new focus before the next command.
    driver.Step();
}

void UntilQuit(Driver& driver, Words& words) {
    driver.Until([&] { return driver.HasQuit(); }, words.NumberOr(Driver::kDefaultLimit));
}

const DriveCommand kWait("wait", "SECONDS", [](Driver& driver, Words& words) { driver.Wait(words.Number()); });
const DriveCommand kClock("clock", "+SECONDS", MoveClock);
const DriveCommand kFocusOn("focus on", "", [](Driver& driver, Words&) { SetFocus(driver, true); });
const DriveCommand kFocusOff("focus off", "", [](Driver& driver, Words&) { SetFocus(driver, false); });
const DriveCommand kUntilQuit("until quit", "[LIMIT]", UntilQuit);

}  // namespace
