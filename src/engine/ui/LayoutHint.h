#pragma once

#include "engine/ui/UiBehaviour.h"

/// How the parent's layout group treats this child.
class LayoutHint final : public UiBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnActivate() override;

    /// Leaves it to its anchors, as a background or a badge needs.
    bool ignore = false;
    /// Above 0, its length in a row or column is this share of what the other children leave.
    float flex = 0;
};
