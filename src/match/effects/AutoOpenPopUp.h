#pragma once

#include "engine/scene/Behaviour.h"

class PopUpBase2;

/// Opens a popup each time its object is shown.
class AutoOpenPopUp : public Behaviour {
public:
    Ref<PopUpBase2> targetPopUp;

    void Describe(Fields& fields) override;
    void OnActivate() override;
};
