/*
 * Adds a small turn each frame by its length: at 120 degrees per second, 0.02 seconds gives 2.4
 * degrees.
 */
#include "match/utility/BetterRotationScript.h"

#include "engine/Engine.h"

REGISTER_BEHAVIOUR(BetterRotationScript);

void BetterRotationScript::Describe(Fields& fields) { OPTIONAL_FIELDS(degreesPerSecond); }

void BetterRotationScript::OnFrame() {
    Object()->SetLocalRotation(Object()->LocalRotation() * AngleAxis(degreesPerSecond * Time::Delta(), kUp));
}
