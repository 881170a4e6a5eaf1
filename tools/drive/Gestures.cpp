/*
 * Plays touches through the input feed and runs frames after each event until the game has taken
 * it in, so a press, its moves and its release are not fed all at once.
 */
#include "drive/Gestures.h"

#include "drive/Driver.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"

namespace {

constexpr int kDragFrames = 15;

// Takes the lowest number whose touch is absent or already ended, so a finger that is still held
// is not disturbed.
int PressFreeFinger(Driver& driver, Vec2 point) {
    int finger = 0;
    while (Input::FindTouch(finger) && !Input::FindTouch(finger)->ended) ++finger;
    InputFeed::TouchDown(finger, point);
    driver.DeliverInput();
    return finger;
}

}  // namespace

void Tap(Driver& driver, Vec2 point, double holdSeconds) {
    const int finger = PressFreeFinger(driver, point);
    driver.Wait(holdSeconds);
    InputFeed::TouchUp(finger, point);
    driver.DeliverInput();
}

void Drag(Driver& driver, Vec2 from, Vec2 to) {
    const int finger = PressFreeFinger(driver, from);
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        // Frame 1 goes a fifteenth of the way and frame 15 reaches `to`.
        InputFeed::TouchMove(finger, glm::mix(from, to, static_cast<float>(frame) / kDragFrames));
        driver.DeliverInput();
    }
    InputFeed::TouchUp(finger, to);
    driver.DeliverInput();
}
