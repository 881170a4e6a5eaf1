/*
 * Queues raw touch, key and text events through the static InputFeed, then reads what Input
 * reports after BeginFrame. One BeginFrame need not use up the whole queue: events that would hide
 * each other are spread over later frames, so the tests step frame by frame or loop until nothing
 * is pending.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "engine/input/InputFeed.h"

namespace {

TEST(Input, AFlickWithinOneFrameIsSeenAsPressThenRelease) {
    InputFeed::TouchDown(0, {10, 20});
    InputFeed::TouchMove(0, {15, 20});
    InputFeed::TouchUp(0, {30, 20});

    InputFeed::BeginFrame();
    EXPECT_TRUE(Input::PointerPressed() && Input::PointerHeld() && !Input::PointerReleased());
    EXPECT_EQ(Input::Touches().at(0).position.x, 10);

    // The move and the release share this second frame, so the delta spans both: 30 - 10 = 20.
    InputFeed::BeginFrame();
    EXPECT_TRUE(!Input::PointerPressed() && !Input::PointerHeld() && Input::PointerReleased());
    EXPECT_EQ(Input::Touches().at(0).delta.x, 20);

    InputFeed::BeginFrame();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST(Input, TheNewestTouchIsListedLast) {
    // The second touch of finger 5 neither adds a third entry nor moves it behind finger 2.
    for (const int finger : {5, 2, 5}) InputFeed::TouchDown(finger, {0, 0});
    InputFeed::TouchUp(9, {0, 0});
    InputFeed::BeginFrame();

    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches().back().finger, 2);
}

TEST(Input, QuickStrokesAllCountButRepeatsAreNotPresses) {
    InputFeed::KeyDown(Key::J);
    InputFeed::KeyUp(Key::J);
    InputFeed::KeyDown(Key::J);
    InputFeed::KeyDown(Key::J);
    int presses = 0, typed = 0;
    // Each query adds at most one per frame, so both presses count only if they fall in different
    // frames.
    while (InputFeed::HasPendingEvents()) {
        InputFeed::BeginFrame();
        presses += Input::KeyPressed(Key::J);
        typed += Input::KeyTyped(Key::J);
    }
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(typed, 3);
}

TEST(Input, TextAndEditingKeysKeepTheirOrder) {
    InputFeed::Text("ab");
    InputFeed::KeyDown(Key::Backspace);
    InputFeed::Text("c");
    std::string field;
    while (InputFeed::HasPendingEvents()) {
        InputFeed::BeginFrame();
        // Text is added before the Backspace is applied, so "c" must arrive in a later frame;
        // together they would leave "ab".
        field += Input::TypedText();
        if (Input::KeyTyped(Key::Backspace)) field.pop_back();
    }
    EXPECT_EQ(field, "ac");
}

TEST(Input, ReleaseAllCancelsTouchesAndLiftsKeys) {
    InputFeed::TouchDown(0, {1, 1});
    InputFeed::KeyDown(Key::Left);
    InputFeed::ReleaseAll();
    InputFeed::BeginFrame();
    InputFeed::BeginFrame();

    EXPECT_TRUE(Input::Touches().at(0).ended && Input::Touches().at(0).cancelled);
    EXPECT_TRUE(Input::KeyReleased(Key::Left) && !Input::KeyHeld(Key::Left));
}

}  // namespace
