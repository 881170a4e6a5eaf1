/*
 * Closes part of the gap each frame, so it slows down as it nears the target.
 */
#include "match/utility/LerpFollow.h"

#include "engine/Engine.h"

REGISTER_BEHAVIOUR(LerpFollow);

void LerpFollow::Describe(Fields& fields) { OPTIONAL_FIELDS(target, speed); }

void LerpFollow::OnFrame() {
    if (target) SetPosition(Lerp(Position(), target->Position(), Time::Delta() * speed));
}
