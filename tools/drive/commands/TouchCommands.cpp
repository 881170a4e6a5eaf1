/*
 * Turns script lines into touches, drags and wheel turns, and reports what can be tapped. A place
 * is given as a pixel or as the path of an object. A new press on an object needs a point where it
 * would really take the touch, while a finger already down, or the wheel, just uses the object's
 * middle. Touch and wheel events are queued in the feed and then delivered by the driver.
 */
#include "drive/DriveCommand.h"
#include "drive/Driver.h"
#include "drive/Gestures.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/UiQuery.h"

namespace {

Vec2 ReadPixel(Words& words) {
    const double x = words.Number();
    const double y = words.Number();
    // Scripts count y down from the top and the engine counts it up from the bottom, so y 0
    // becomes kScreenHeight.
    return {x, kScreenHeight - y};
}

Vec2 MiddleOf(const SceneObject& object) { return UiQuery::ScreenBox(object).Centre(); }

// Tries the causes in order, so that the failure names the real one: the object is inactive,
// something else covers its middle, or nothing there takes a touch.
Vec2 ReachablePoint(const SceneObject& object) {
    if (!object.IsActive()) Fail("{} is inactive", object.Path());
    if (const std::optional<Vec2> point = UiQuery::TapPoint(object)) return *point;
    if (const Ref<SceneObject> cover = UiQuery::HitAt(MiddleOf(object))) {
        Fail("{} would take the touch, not {}", cover->Path(), object.Path());
    }
    Fail("{} takes no touches, or is out of view", object.Path());
}

Vec2 ReadPressPoint(Words& words) {
    return words.NextIsNumber() ? ReadPixel(words) : ReachablePoint(*Driver::Find(words.Word()));
}

// A finger that is already down may go anywhere.
Vec2 ReadAnyPoint(Words& words) {
    return words.NextIsNumber() ? ReadPixel(words) : MiddleOf(*Driver::Find(words.Word()));
}

void TouchFinger(Driver& driver, Words& words) {
    const int finger = words.Integer();
    const std::optional<Touch> touch = Input::FindTouch(finger);
    // A touch that has ended can still be found, so it is counted as up and the same finger may go
    // down again.
    const bool isDown = touch && !touch->ended;
    if (words.Take("down")) {
        if (isDown) Fail("that finger is already down");
        InputFeed::TouchDown(finger, ReadPressPoint(words));
    } else if (!isDown) {
        Fail("that finger is not down");
    } else if (words.Take("move")) {
        InputFeed::TouchMove(finger, ReadAnyPoint(words));
    } else if (words.Take("up")) {
        // The earlier branch has ruled out a missing touch, so its position can be read here. With
        // no place given, the finger lifts where it last was.
        InputFeed::TouchUp(finger, words.AtEnd() ? touch->position : ReadAnyPoint(words));
    }
    driver.DeliverInput();
}

void DragAcross(Driver& driver, Words& words) {
    // Read into a variable first: as two arguments of one call, the start and the end could be
    // read from the line in either order.
    const Vec2 from = ReadPressPoint(words);
    Drag(driver, from, ReadAnyPoint(words));
}

void TurnWheel(Driver& driver, Words& words) {
    const auto notches = static_cast<float>(words.Number());
    // The pointer moves before the wheel turns, so that the turn applies at the new place.
    InputFeed::Hover(ReadAnyPoint(words));
    InputFeed::Wheel(notches);
    driver.DeliverInput();
}

void UntilTappable(Driver& driver, Words& words) {
    const std::string path = words.Word();
    // Reached, and not disarmed: a control that swallows the touch and does nothing is not there yet.
    const auto isTappable = [&] {
        const Ref<SceneObject> object = World::Find(path);
        // Looked up again at each check, since the object may not exist when the wait begins.
        if (!object || !object->IsActive() || !UiQuery::TapPoint(*object)) return false;
        const Ref<SceneObject> target = UiQuery::PressTargetOf(object);
        // An object that has a touch point but no press target passes; one with a target passes
        // only if that target is listed as tappable.
        return !target || Contains(UiQuery::Tappable(), target);
    };
    driver.Until(isTappable, words.NumberOr(Driver::kDefaultLimit));
}

void PrintButtons(Driver& driver, Words&) {
    const Json paths = Json::Array();
    for (const Ref<SceneObject>& object : UiQuery::Tappable()) paths.Add(object->Path());
    driver.Print(paths);
}

const DriveCommand kTap("tap", "PATH|X Y", [](Driver& driver, Words& words) { Tap(driver, ReadPressPoint(words)); });
const DriveCommand kTouch("touch", "FINGER down|move|up PATH|X Y", TouchFinger);
const DriveCommand kDrag("drag", "PATH|X Y PATH|X Y", DragAcross);
const DriveCommand kWheel("wheel", "NOTCHES PATH|X Y", TurnWheel);
const DriveCommand kUntilTappable("until tappable", "PATH [LIMIT]", UntilTappable);
const DriveCommand kPrintButtons("print buttons", "", PrintButtons);

}  // namespace
