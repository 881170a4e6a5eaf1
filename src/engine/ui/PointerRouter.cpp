// Turns the frame's touches and wheel turns into the calls of PointerHandlers.h.

#include <map>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiTree.h"

namespace {

/// Pixels that a finger may wander and still click.
constexpr float kDragThreshold = 10;

using Handlers = std::vector<Ref<Behaviour>>;

// Each reference is tested just before its own call, because an earlier callback can run code that
// removes a later handler. The cast relies on lists that `HandlersOf` filled for the same handler
// type.
template <class Handler, class... Params, class... Args>
void Send(const Handlers& handlers, void (Handler::*callback)(Params...), const Args&... args) {
    for (const Ref<Behaviour>& behaviour : handlers) {
        if (behaviour) World::Call(*behaviour, [&] { (dynamic_cast<Handler&>(*behaviour).*callback)(args...); });
    }
}

template <class Handler>
Handlers HandlersOf(const Ref<SceneObject>& object) {
    return object ? RunningAs<Handler>(*object) : Handlers{};
}

// References that have become null do not count as stopped; `Send` skips them.
bool AnyStopped(const Handlers& handlers) {
    return std::ranges::any_of(handlers, [](const Ref<Behaviour>& handler) { return handler && !handler->IsActive(); });
}

/// The life of one finger, from down to up.
class Gesture {
public:
    explicit Gesture(const Touch& touch) : event_{touch.finger, touch.position, Vec2(0), touch.position} {}

    // Drag handlers all the way up hear of the touch, but only the press target's handlers get the
    // down. Hover starts on that target, so pressing sends no enter.
    void Begin() {
        hit_ = UiQuery::HitAt(event_.position);
        // A callback may clear `above`, so it is tested again before its parent is read.
        for (Ref<SceneObject> above = hit_; above; above = above ? above->Parent() : nullptr) {
            Send(HandlersOf<DragHandler>(above), &DragHandler::OnTouched);
        }
        pressed_ = hovered_ = UiQuery::PressTargetOf(hit_);
        holders_ = HandlersOf<PressHandler>(pressed_);
        Send(holders_, &PressHandler::OnPointerDown, event_);
    }

    // The order matters: stopped handlers are let go before a new drag is tried, and a drag that
    // begins in this frame also gets this frame's movement as its first `OnDrag`.
    void Follow(Vec2 position) {
        event_.delta = position - std::exchange(event_.position, position);
        if (AnyStopped(holders_)) Release();
        // `dragged_` stays true, so this touch can neither start another drag nor click.
        if (AnyStopped(draggers_)) EndDrag();
        if (!dragged_) TryBeginDrag();
        if (event_.delta != Vec2(0)) Send(draggers_, &DragHandler::OnDrag, event_);
        // A drag counts as hovering over nothing, so the object under the finger gets its exit
        // once.
        Hover(dragged_ ? nullptr : UiQuery::PressTargetAt(position));
    }

    void Lift() {
        // Decided before `Cancel`, which clears `pressed_`. A press that was released early has no
        // target left and cannot click.
        const Ref<SceneObject> clicked = !dragged_ && hovered_ == pressed_ ? pressed_ : nullptr;
        Cancel();
        // Handlers are looked up again, so one that the up has stopped gets no click.
        Send(HandlersOf<PressHandler>(clicked), &PressHandler::OnPointerClick, event_);
    }

    void Cancel() {
        Release();
        EndDrag();
    }

private:
    void Release() {
        pressed_ = nullptr;
        // The list is emptied before the calls, so a second release sends nothing. `EndDrag`
        // relies on the same.
        Send(std::exchange(holders_, {}), &PressHandler::OnPointerUp, event_);
    }

    void EndDrag() { Send(std::exchange(draggers_, {}), &DragHandler::OnEndDrag, event_); }

    void Hover(const Ref<SceneObject>& target) {
        if (target == hovered_) return;
        // The new target is stored before either callback runs.
        Send(HandlersOf<PressHandler>(std::exchange(hovered_, target)), &PressHandler::OnPointerExit, event_);
        Send(HandlersOf<PressHandler>(target), &PressHandler::OnPointerEnter, event_);
    }

    // Runs in each frame until a drag begins, so a handler that declines is asked again with the
    // whole way moved. The nearest object with one willing handler wins, and all its drag handlers
    // then get the drag.
    void TryBeginDrag() {
        const Vec2 travel = event_.position - event_.pressPosition;
        const auto wantsDrag = [&](const Ref<Behaviour>& behaviour) {
            const auto& handler = dynamic_cast<const DragHandler&>(*behaviour);
            // Exactly 10 pixels is still a click; a move of (6, 9), about 10.8, can drag. An
            // ancestor that drags at once can win before a nearer handler has passed the
            // threshold.
            return Length(travel) > (handler.DragsAtOnce() ? 0 : kDragThreshold) && handler.WantsDrag(travel);
        };
        Ref<SceneObject> target = hit_;
        while (target && std::ranges::none_of(HandlersOf<DragHandler>(target), wantsDrag)) target = target->Parent();
        if (!target) return;
        dragged_ = true;
        draggers_ = HandlersOf<DragHandler>(target);
        // When the pressed object itself is dragged, its press goes on and the up comes with the
        // lift.
        if (target != pressed_) Release();
        Send(draggers_, &DragHandler::OnBeginDrag, event_);
    }

    PointerEvent event_;
    Ref<SceneObject> hit_;
    Ref<SceneObject> pressed_;
    Ref<SceneObject> hovered_;
    /// Those who got the down, and those who got the drag's beginning.
    Handlers holders_;
    Handlers draggers_;
    bool dragged_ = false;
};

void RouteTouch(const Touch& touch, std::map<int, Gesture>& gestures) {
    if (touch.began) {
        gestures.insert_or_assign(touch.finger, Gesture(touch)).first->second.Begin();
        return;
    }
    const auto found = gestures.find(touch.finger);
    // Touches whose beginning started no gesture here are ignored.
    if (found == gestures.end()) return;
    if (touch.cancelled) {
        found->second.Cancel();
    } else {
        // An ending touch is followed first, so the up and the click use its last position and
        // hover target.
        found->second.Follow(touch.position);
        if (touch.ended) found->second.Lift();
    }
    if (touch.ended || touch.cancelled) gestures.erase(found);
}

// Climbs from the object under the pointer until one uses the turn. All drag handlers of an object
// are told, even after one of them has used it.
void RouteWheel(float notches) {
    for (Ref<SceneObject> above = UiQuery::HitAt(Input::PointerPosition()); above; above = above->Parent()) {
        bool used = false;
        for (const Ref<Behaviour>& behaviour : HandlersOf<DragHandler>(above)) {
            if (!behaviour) continue;
            World::Call(*behaviour, [&] { used |= dynamic_cast<DragHandler&>(*behaviour).OnWheel(notches); });
        }
        // A callback may have cleared `above`, and the loop would read its parent next.
        if (used || !above) return;
    }
}

void RoutePointers() {
    // Kept between frames and never freed, so no gesture is destroyed during program exit.
    static auto& gestures = *new std::map<int, Gesture>;
    const std::vector<Touch> touches = Input::Touches();
    // Touches must be tested against up-to-date rectangles.
    if (!touches.empty()) Layout::Now();
    for (const Touch& touch : touches) RouteTouch(touch, gestures);
    if (Input::Wheel() != 0) RouteWheel(Input::Wheel());
}

}  // namespace

FRAME_SYSTEM(Pointer, RoutePointers);
