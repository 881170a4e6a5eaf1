#pragma once

#include "engine/scene/Behaviour.h"

/// Puts a figure in its true form for as long as this object, a child of the figure's root, is switched on: the
/// pieces tagged "TrueForm" show and those tagged "PlainForm" hide.
class FormSwitch : public Behaviour {
public:
    void OnActivate() override;
    void OnDeactivate() override;
};
