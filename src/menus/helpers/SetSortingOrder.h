#pragma once

#include "engine/render/Renderer.h"

/// Gives a renderer its sort order when the object is created.
class SetSortingOrder : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    int sortingOrder = 0;
    /// By default the object's own.
    Ref<Renderer> mRenderer;
};
