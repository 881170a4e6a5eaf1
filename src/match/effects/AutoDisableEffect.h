#pragma once

#include <vector>

#include "match/effects/AutoDisable.h"

class TrailRibbon;

/// An `AutoDisable` that also wipes trails, which may lie outside its own object.
class AutoDisableEffect : public AutoDisable {
public:
    std::vector<Ref<TrailRibbon>> trailRenderers;

    void Describe(Fields& fields) override;
    void OnDeactivate() override;
};
