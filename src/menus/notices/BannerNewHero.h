#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

class ScrollSnapRect;

/// A banner that turns its own pages, and keeps the lit one of a row of dots on the page that shows.
class BannerNewHero : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void OnActivate() override;
    void OnFrame() override;

    /// The two dots change places.
    void ChangeDotGlow(int indexOld, int indexNew);

private:
    Routine TurnPages();

    /// In page order; the lit one is at `indexPast`.
    std::vector<Ref<SceneObject>> imageDot;
    Ref<ScrollSnapRect> scrollSnapRect;
    int indexPast = 0;
};
