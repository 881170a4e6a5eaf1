#pragma once

#include "match/maps/HazardFighter.h"

/// A small fighter sent by a spawner. Others are not pushed away by its body, and its death decides nothing.
class MinionBase : public HazardFighter {
protected:
    /// Lies where it fell for a moment, and then returns to the pool.
    void SettleDeath() override;
};
