#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/UiRect.h"

struct UiContext;

/// Base of the components that need a rectangle. An object that has none gets one that fills its parent.
class UiBehaviour : public Behaviour {
public:
    void OnAssembled() override;

    Ref<UiRect> Rect() const;
    /// Changes what this object and its descendants inherit.
    virtual void Affect(UiContext&) const {}

private:
    mutable Ref<UiRect> rect_;
};
