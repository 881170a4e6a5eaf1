/*
 * Turns script lines into key and text events, then has the driver deliver them.
 */
#include "drive/DriveCommand.h"
#include "drive/Driver.h"
#include "engine/core/Error.h"
#include "engine/input/InputFeed.h"

namespace {

void PressKey(Driver& driver, Words& words) {
    const std::string name = words.Word();
    // A single letter may be written small: w is looked up as W. Longer names are looked up as
    // written.
    const std::optional<Key> key = KeyFromName(name.size() == 1 ? ToUpper(name) : name);
    if (!key) Fail("there is no key named {}", name);
    const bool onlyUp = words.Take("up");
    const bool onlyDown = !onlyUp && words.Take("down");
    // With neither word, both events go out in one delivery. After down, the key stays pressed
    // until a later release.
    if (!onlyUp) InputFeed::KeyDown(*key);
    if (!onlyDown) InputFeed::KeyUp(*key);
    driver.DeliverInput();
}

void Type(Driver& driver, Words& words) {
    InputFeed::Text(words.Text());
    driver.DeliverInput();
}

const DriveCommand kKey("key", "NAME [down|up]", PressKey);
const DriveCommand kType("type", "TEXT", Type);

}  // namespace
