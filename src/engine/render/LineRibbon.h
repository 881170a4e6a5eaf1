#pragma once

#include <vector>

#include "engine/render/Ribbon.h"

/// A ribbon through given points: a beam, a chain, a bolt.
class LineRibbon : public Ribbon {
public:
    std::vector<Vec3> points;
    /// Off, the points are in the object's own space.
    bool inWorld = true;

    void SetEnds(Vec3 start, Vec3 end) { points = {start, end}; }

    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;
};
