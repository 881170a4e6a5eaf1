#pragma once

#include "data/Utils.h"
#include "menus/PopUpBase2.h"

class Text;

/// Asks before the player gives up the run on the current planet.
class PopUpLeavePlanet : public PopUpBase2 {
public:
    static Ref<PopUpLeavePlanet> instance() { return Utils::Instance<PopUpLeavePlanet>(); }

    void Describe(Fields& fields) override;
    void ButtonYes();
    /// Gives up the run and goes back to the planet list, unless another popup still stands over the screen.
    void LeavePlanet();

    Ref<Text> title, info;
};
