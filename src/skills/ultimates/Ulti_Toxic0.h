#pragma once

#include "skills/SkillBomb.h"

/// Vanishes as it is launched, and has its owner fire a burst of another skill around the aim.
class Ulti_Toxic0 : public SkillBomb {
public:
    std::string ulti_subSkillId = "Ulti_Toxic0_sub";
    float ulti_timePerShot = 0.2f;
    int ulti_shotCount = 7;
    /// How far to either side of the aim a shot may land.
    float ulti_offset = 1;

    void Launch(Vec3 direction, bool showMuzzle = true) override;

    void Describe(Fields& fields) override;
};
