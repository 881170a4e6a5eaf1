/*
 * Whenever its object has moved, compares the position with half the canvas plus half the target's
 * size on each axis, and switches the target by the result.
 */
#include "menus/helpers/DisableOffscreen.h"

#include "engine/Engine.h"
#include "engine/ui/UiRect.h"
#include "menus/GUIManager2.h"

REGISTER_BEHAVIOUR(DisableOffscreen);

void DisableOffscreen::Describe(Fields& fields) { OPTIONAL_FIELDS(target); }

void DisableOffscreen::OnCreate() {
    if (!target) target = Object()->Child(0);
    // Measured once, so a later change of the target's size does not move the limits.
    halfSize = target->Get<UiRect>()->Size() / 2.0f;
}

void DisableOffscreen::OnFrame() {
    if (Near(Position(), lastPos)) return;
    lastPos = Position();
    const Vec2 reach = GUIManager2::guiHalfSize + halfSize;
    target->SetActive(std::abs(lastPos.x) < reach.x && std::abs(lastPos.y) < reach.y);
}
