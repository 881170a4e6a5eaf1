#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

/// Sets its object's x or width by the screen's shape whenever it is shown. Each rule is [slope, base].
class ShapeFit : public Behaviour {
public:
    /// About 0 for a 4:3 screen and 1 for 16:9.
    static constexpr float kShape = (static_cast<float>(kScreenWidth) / kScreenHeight - 1.333f) / 0.444f;

    void Describe(Fields& fields) override;
    void OnActivate() override;

private:
    std::vector<float> x, width;
    /// The shape is held within these two.
    Vec2 range{-100, 100};
};
