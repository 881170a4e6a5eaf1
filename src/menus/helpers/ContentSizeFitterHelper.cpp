/*
 * Passes each new size of its own rectangle on to a target, with an offset added.
 */
#include "menus/helpers/ContentSizeFitterHelper.h"

#include "engine/Engine.h"

REGISTER_BEHAVIOUR(ContentSizeFitterHelper);

void ContentSizeFitterHelper::Describe(Fields& fields) {
    OPTIONAL_FIELDS(maintainParentSize, parentSizeOffset, minSizeToStartMaintain, targetParent);
}

void ContentSizeFitterHelper::OnCreate() {
    Rect()->onSizeChanged.Connect(this, [this] { ResetCaculator(); });
}

void ContentSizeFitterHelper::ResetCaculator() {
    const Vec2 size = Rect()->Size();
    // One side that reaches its minimum is enough: with a minimum of 100 by 50, a size of 120 by
    // 10 is still passed on.
    if (!maintainParentSize || (size.x < minSizeToStartMaintain.x && size.y < minSizeToStartMaintain.y)) return;
    if (!targetParent) targetParent = Object()->Parent()->GetInParents<UiRect>();
    targetParent->SetSize(size + parentSizeOffset);
}
