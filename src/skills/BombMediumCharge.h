#pragma once

#include "match/effects/MediumCharge.h"

/// The charge of a bomb: the real bomb hangs in the hand and grows.
class BombMediumCharge : public MediumCharge {
public:
    /// Also shows the effect's own particles and sound.
    bool useBase = false;

    void StartCharging() override;
    void StopCharging() override;
    void SetChargeMult(float mult, float maxMult) override;

    void Describe(Fields& fields) override;

private:
    bool IsTeleportSkill() const;
};
