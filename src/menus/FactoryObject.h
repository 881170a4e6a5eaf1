#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

/// Keeps a number of copies of one template showing as its children. Surplus copies are hidden and reused.
class FactoryObject : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// Shows the first `amount` of `listComponents`, making any that are missing.
    void CreateObj(int amount);
    /// Makes one missing copy of the first `amount`, hidden, so that a screen that shows them all as it opens finds
    /// them made, a frame at a time; false when none is missing.
    bool MakeOneAhead(int amount);
    void DestroyAll();

    Ref<SceneObject> componentBase;
    std::vector<Ref<SceneObject>> listComponents;
    /// Adopts the carousel cards that are among its children already.
    bool isResetOnload = false;
    /// Kept first and last among the children.
    Ref<SceneObject> firstObj;
    Ref<SceneObject> lastObj;

private:
    Ref<SceneObject> MakeCopy();
};
