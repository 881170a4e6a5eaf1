#pragma once

#include "engine/ui/UiBehaviour.h"

/// Keeps its rectangle as large as the object's layout group or graphic asks.
class SizeFitter final : public UiBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnActivate() override;

    bool Fits(int axis) const { return axis == kAxisX ? width_ : height_; }
    void SetFits(bool width, bool height);
    float FittedSize(int axis) const;

private:
    bool width_ = false;
    bool height_ = false;
    Vec2 min_{0};
    /// 0 is no limit.
    Vec2 max_{0};
};
