/*
 * Each frame sets the circle's radius to the target's local y scale times the rate; without a
 * target the radius stays as it was.
 */
#include "fighter/ScaleColWithTransform.h"

#include "engine/Engine.h"
#include "engine/collision/CircleCollider.h"

REGISTER_BEHAVIOUR(ScaleColWithTransform);

void ScaleColWithTransform::Describe(Fields& fields) {
    REQUIRED_FIELDS(cirCol);
    OPTIONAL_FIELDS(target, scaleRate);
}

void ScaleColWithTransform::OnFrame() {
    if (target) cirCol->radius = target->LocalScale().y * scaleRate;
}
