/*
 * A control whose one addition is a signal for accepted clicks.
 */
#pragma once

#include "engine/ui/Control.h"

class Button final : public Control {
public:
    void Describe(Fields& fields) override;
    void OnPointerClick(const PointerEvent& event) override;

    Signal<> onClick;
};
