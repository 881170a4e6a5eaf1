/*
 * Moves the content's local position within `Range`, which follows from the sizes of content and
 * viewport. A drag places the content relative to where it was grabbed, and the late frame
 * measures its speed meanwhile. Once the finger is gone, `Coast` uses that speed up and brings the
 * content back from beyond an end. Setting a position or turning the wheel stops the motion first,
 * so that coasting does not carry on from the new place.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/Clip.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiQuery.h"

REGISTER_BEHAVIOUR(ScrollView);

namespace {

/// Rates are per second, of an exponential approach.
constexpr float kFriction = 2.5f;
constexpr float kSpringRate = 14;
constexpr float kVelocityTracking = 20;
constexpr float kRestSpeed = 5;
constexpr float kRestDistance = 0.25f;
/// How far a drag can pull past an end, as a share of the viewport.
constexpr float kMostPull = 0.3f;

// The part that remains after this time; as an exponential, it gives the same result however the
// time is split into frames.
float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }

// Small pulls move the content about half as far, and large ones approach the limit without
// reaching it. With a limit of 100, a pull of 200 gives 200 * 100 / 400 = 50.
float Resisted(float pull, float limit) { return limit > 0 ? pull * limit / (std::abs(pull) + 2 * limit) : 0; }

}  // namespace

void ScrollView::Describe(Fields& fields) {
    REQUIRED_FIELDS(content_);
    OPTIONAL_FIELDS(horizontal, vertical, inertia, elastic, wheelStep, onScrolled);
    ACTIONS(ScrollToTop);
}

void ScrollView::OnAssembled() {
    UiBehaviour::OnAssembled();
    if (content_) Viewport()->RawObject().GetOrAdd<Clip>();
}

void ScrollView::OnLateFrame() {
    // Sizes must be settled before the range and the normalised position are read.
    Layout::Now();
    const float seconds = Time::RealDelta();
    if (!finger_) {
        Coast(seconds);
    } else if (inertia && seconds > 0) {
        // Smooths the speed over frames: at 1/60 second, about 72% of the old value stays. A
        // finger held still lets it fade, so letting go then throws nothing.
        velocity = Lerp((ContentPosition() - lastPosition_) / seconds, velocity, Decay(kVelocityTracking, seconds));
    }
    lastPosition_ = ContentPosition();
    // Compares results instead of watching calls, so content moved by other code or resized by
    // layout is noticed too.
    if (const Vec2 now = NormalizedPosition(); std::exchange(lastNormalized_, now) != now) onScrolled.Emit();
}

void ScrollView::OnDeactivate() {
    // An end of drag that arrives later no longer matches and does nothing.
    finger_.reset();
    velocity = Vec2(0);
}

bool ScrollView::WantsDrag(Vec2 travel) const {
    // The longer direction decides, and a tie counts as vertical. Declining leaves the drag to an
    // ancestor.
    return !finger_ && Scrolls(std::abs(travel.x) > std::abs(travel.y) ? kAxisX : kAxisY);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (finger_) return;
    finger_ = event.finger;
    // Taken from the finger's previous position, so this frame's movement counts but the way to
    // the drag threshold causes no jump. The parent's space is used because it does not move with
    // the content.
    grabPoint_ = UiQuery::ToLocal(*content_->Object()->Parent(), event.position - event.delta);
    grabbedPosition_ = lastPosition_ = ContentPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (finger_ != event.finger) return;
    // Worked out from the grab, not from the last frame, so resistance applies once to the whole
    // pull.
    const Vec2 wanted = grabbedPosition_ + UiQuery::ToLocal(*content_->Object()->Parent(), event.position) - grabPoint_;
    const Vec2 allowed = Range().ClosestPoint(wanted);
    const Vec2 limit = elastic ? Viewport()->Size() * kMostPull : Vec2(0);
    Vec2 position = ContentPosition();
    for (const int axis : {kAxisX, kAxisY}) {
        if (Scrolls(axis)) position[axis] = allowed[axis] + Resisted(wanted[axis] - allowed[axis], limit[axis]);
    }
    MoveContent(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (finger_ == event.finger) finger_.reset();
}

bool ScrollView::OnWheel(float notches) {
    const int axis = vertical ? kAxisY : kAxisX;
    // Content that fits leaves the turn to an ancestor. At an end the turn still counts as used,
    // so an outer view does not start to move.
    if (wheelStep <= 0 || !Scrolls(axis) || VisibleShare(axis) >= 1) return false;
    Vec2 position = ContentPosition();
    // Turning away lowers the content, which shows what is higher up; in a view that is only
    // horizontal it moves the content right.
    position[axis] += (vertical ? -notches : notches) * wheelStep;
    position[axis] = Range().ClosestPoint(position)[axis];
    velocity = Vec2(0);
    MoveContent(position);
    return true;
}

Ref<UiRect> ScrollView::Viewport() const { return content_->Object()->Parent()->GetInParents<UiRect>(); }

Vec2 ScrollView::NormalizedPosition() const {
    const Box range = Range();
    const Vec2 position = ContentPosition();
    // Content that fits counts as showing its top left corner.
    return {InverseLerp(range.max.x, range.min.x, position.x), 1 - InverseLerp(range.min.y, range.max.y, position.y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    SetNormalizedOn(kAxisX, position.x);
    SetNormalizedOn(kAxisY, position.y);
}

void ScrollView::SetNormalizedOn(int axis, float position) {
    Layout::Now();
    const Box range = Range();
    Vec2 place = ContentPosition();
    // Runs from highest to lowest, because showing the right or top end means moving the content
    // left or down.
    place[axis] = Lerp(range.max[axis], range.min[axis], position);
    velocity[axis] = 0;
    MoveContent(place);
}

float ScrollView::VisibleShare(int axis) const {
    const float hidden = Range().Size()[axis];
    const float shown = Viewport()->Size()[axis];
    // With 100 shown and 200 hidden, the share is a third.
    return hidden > 0 ? shown / (shown + hidden) : 1;
}

Box ScrollView::Range() const {
    const Box view = Viewport()->LocalBox();
    // At least as large as the viewport, so content that fits has a single resting position
    // instead of a reversed range.
    const Vec2 size = glm::max(content_->Size() * glm::abs(Flat(content_->Object()->LocalScale())), view.Size());
    // For a viewport from -50 to 50 and content 300 high with its pivot at the top, this is 250,
    // which shows the bottom end; the lowest, 50, shows the top.
    const Vec2 highest = view.min + content_->Pivot() * size;
    return {highest - (size - view.Size()), highest};
}

Vec2 ScrollView::ContentPosition() const { return Flat(content_->Object()->LocalPosition()); }

void ScrollView::MoveContent(Vec2 position) {
    if (position == ContentPosition()) return;
    content_->Object()->SetLocalPosition(WithZ(position, content_->Object()->LocalPosition().z));
}

void ScrollView::Coast(float seconds) {
    const Box range = Range();
    Vec2 position = ContentPosition();
    for (const int axis : {kAxisX, kAxisY}) {
        if (!Scrolls(axis) || std::abs(velocity[axis]) < kRestSpeed) velocity[axis] = 0;
        if (!Scrolls(axis)) continue;
        position[axis] += velocity[axis] * seconds;
        const float allowed = range.ClosestPoint(position)[axis];
        const float excess = position[axis] - allowed;
        // Past an end the speed dies much faster, so the spring can win.
        velocity[axis] *= Decay(excess == 0 ? kFriction : 2 * kSpringRate, seconds);
        const bool springs = elastic && std::abs(excess) > kRestDistance;
        // Within the rest distance, or without `elastic`, the content goes straight to the end. An
        // excess of 20 shrinks to about 15.8 in 1/60 second.
        position[axis] = allowed + (springs ? excess * Decay(kSpringRate, seconds) : 0);
    }
    MoveContent(position);
}
