#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

class UiRect;

/// A row of level stars that is as wide as the stars it shows.
class StarList : public Behaviour {
public:
    void Describe(Fields& fields) override;
    /// Shows the first `level` stars, hides the rest and fits the row's width to them.
    void Show(int level) const;

    std::vector<Ref<SceneObject>> stars;
    float itemWidth = 27;
    Ref<UiRect> rectT;
};
