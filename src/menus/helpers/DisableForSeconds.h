#pragma once

#include "engine/scene/Behaviour.h"

/// Shows its object for a time, counted in half seconds.
class DisableForSeconds : public Behaviour {
public:
    void Describe(Fields& fields) override;
    /// A second call starts the time over.
    void StartCountdown();

private:
    float timeDisable = 0;
};
