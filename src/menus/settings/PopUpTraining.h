#pragma once

#include "menus/PopUpBase2.h"

/// Introduces the training ground. Its template holds all that it shows and does.
class PopUpTraining : public PopUpBase2 {
public:
    static Ref<PopUpTraining> instance() { return Utils::Instance<PopUpTraining>(); }
};
