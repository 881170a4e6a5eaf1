#pragma once

#include <deque>

#include "engine/render/Ribbon.h"

/// A ribbon that starts at its object and runs back along the way that the object came.
class TrailRibbon : public Ribbon {
public:
    /// Game seconds for which a place stays part of the trail.
    float lifetime = 0.3f;
    /// How far the object moves before another place is kept.
    float spacing = 0.05f;

    /// Forgets the way so far. Being deactivated does so too.
    void Clear() { places_.clear(); }

    void Describe(Fields& fields) override;
    void OnLateFrame() override;
    void OnDeactivate() override { Clear(); }
    void Draw(DrawList& list) override;

private:
    struct Place {
        Vec2 position;
        float time;
    };

    /// Newest first.
    std::deque<Place> places_;
};
