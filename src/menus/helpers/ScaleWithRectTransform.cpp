/*
 * The first height only tells whether anything has changed. The scale comes from the present
 * height alone: a height of 200 with a ratio of 0.01 gives 2.
 */
#include "menus/helpers/ScaleWithRectTransform.h"

#include "engine/Engine.h"
#include "engine/ui/UiRect.h"

REGISTER_BEHAVIOUR(ScaleWithRectTransform);

void ScaleWithRectTransform::Describe(Fields& fields) {
    REQUIRED_FIELDS(target);
    OPTIONAL_FIELDS(heightRatio);
}

void ScaleWithRectTransform::OnCreate() { oriHeight = target->Height(); }

void ScaleWithRectTransform::OnFrame() {
    if (target->Height() != oriHeight) Object()->SetLocalScale(WithZ(Vec2(target->Height() * heightRatio), 1));
}
