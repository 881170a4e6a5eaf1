#pragma once

#include "engine/ui/UiBehaviour.h"

/// Makes another rectangle grow with its own.
class ContentSizeFitterHelper : public UiBehaviour {
public:
    bool maintainParentSize = false;
    /// How much larger the other one is.
    Vec2 parentSizeOffset{0};
    /// Nothing happens while both sides are shorter than this.
    Vec2 minSizeToStartMaintain{0};
    /// By default the nearest rectangle above.
    Ref<UiRect> targetParent;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    /// Applies the fit now.
    void ResetCaculator();
};
