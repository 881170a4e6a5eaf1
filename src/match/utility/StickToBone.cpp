/*
 * Takes its offset from the target once, at creation, and then follows in the late frame.
 */
#include "match/utility/StickToBone.h"

#include "engine/Engine.h"

REGISTER_BEHAVIOUR(StickToBone);

void StickToBone::Describe(Fields& fields) { OPTIONAL_FIELDS(target); }

void StickToBone::OnCreate() {
    if (target) offset = Position() - target->Position();
}

void StickToBone::OnLateFrame() {
    if (!target) return;
    // The offset does not turn with the target.
    SetPosition(target->Position() + offset);
    Object()->SetRotation(target->Rotation());
}
