#pragma once

#include "fighter/BaseCharacter.h"

/// A hero whose true form slows time with each combo, and slips behind the victim with each strike.
class Ice0 : public BaseCharacter {
public:
    bool DoTransformation(bool toNormal, bool isInstant) override;
    void RefreshAnimLayerWeight() override;
    void Attack() override;
};
