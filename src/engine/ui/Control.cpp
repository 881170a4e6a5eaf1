/*
 * Remembers the latest finger to press a control and turns that into a look for its subtree. A
 * press is taken only while the control is usable; the later events count only if their finger
 * matches, and deactivation forgets it.
 */
#include "engine/ui/Control.h"

#include "engine/scene/Fields.h"
#include "engine/ui/UiTree.h"

namespace {

Mat4 ScaleAbout(Vec2 centre, float scale) {
    Mat4 transform(1);
    transform[0].x = transform[1].y = scale;
    // The offset keeps the centre still: for centre 100 and scale 0.96 it is 4, and 100 * 0.96 + 4
    // = 100.
    transform[3] = Vec4(centre * (1 - scale), 0, 1);
    return transform;
}

}  // namespace

void Control::Describe(Fields& fields) {
    OPTIONAL_FIELDS(interactable, pressedTint, pressedScale, disabledTint, disabledGrey);
}

void Control::OnDeactivate() { finger_.reset(); }

void Control::Affect(UiContext& context) const {
    if (!interactable) {
        context.style.tint = context.style.tint * disabledTint;
        if (disabledGrey) context.style.grey = 1;
    } else if (IsPressed()) {
        const Vec2 centre = TransformBox(context.toScreen * RawObject().WorldMatrix(), Rect()->LocalBox()).Centre();
        context.style.tint = context.style.tint * pressedTint;
        context.nudge *= ScaleAbout(centre, pressedScale);
    }
}

void Control::OnPointerDown(const PointerEvent& event) {
    if (!IsUsable()) return;
    finger_ = event.finger;
    fingerInside_ = true;
}

void Control::OnPointerUp(const PointerEvent& event) {
    if (finger_ == event.finger) finger_.reset();
}

void Control::OnPointerEnter(const PointerEvent& event) {
    if (finger_ == event.finger) fingerInside_ = true;
}

void Control::OnPointerExit(const PointerEvent& event) {
    // The finger itself is kept, so sliding back in shows the press again.
    if (finger_ == event.finger) fingerInside_ = false;
}

bool Control::IsUsable() const { return IsRunning() && interactable && UiTree::ContextOf(RawObject()).interactable; }

void Control::DropPressedLook() {
    pressedTint = kWhite;
    pressedScale = 1;
}
