#pragma once

#include "engine/ui/UiBehaviour.h"

/// Keeps the drawing and the touches of a subtree inside this object's rectangle.
class Clip final : public UiBehaviour {
public:
    void Describe(Fields& fields) override;
    void Affect(UiContext& context) const override;

    Insets inset;
};
