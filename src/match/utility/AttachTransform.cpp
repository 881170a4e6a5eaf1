/*
 * Copies the target's position and rotation each frame, either at once or by easing.
 */
#include "match/utility/AttachTransform.h"

#include "engine/Engine.h"

REGISTER_BEHAVIOUR(AttachTransform);

void AttachTransform::Describe(Fields& fields) {
    OPTIONAL_FIELDS(target, offsetPos, position, rotation, lerpSpeedPos, lerpSpeedRot);
}

void AttachTransform::OnFrame() {
    SyncPos(lerpSpeedPos);
    SyncRot(lerpSpeedRot);
}

void AttachTransform::SyncPos(float speed) {
    if (!target || !position || Near(target->Position(), Position())) return;
    const Vec3 goal = target->Position() + offsetPos;
    // Easing covers a share of the gap that is left: at speed 5, a frame of 0.02 seconds covers a
    // tenth of it.
    SetPosition(speed == 0 ? goal : Lerp(Position(), goal, Time::Delta() * speed));
}

void AttachTransform::SyncRot(float speed) {
    if (!target || !rotation) return;
    const Quat goal = target->Rotation();
    Object()->SetRotation(speed == 0 ? goal : Lerp(Object()->Rotation(), goal, Time::Delta() * speed));
}
