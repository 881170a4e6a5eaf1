#pragma once

#include <vector>

#include "skills/SkillBomb.h"

/// Mirrored pairs of the owner's shot close in on it from all around, and an overcharged bomb follows.
class Ulti_Dark1 : public SkillBomb {
public:
    float radius = 3.5f;
    int skill1shots = 14;
    /// Where the left shot of each pair starts, from the lowest up.
    std::vector<Vec2> sk1points;

    void CalcCircle();
    void Launch3();
    void ActualAttack() override;

    void Describe(Fields& fields) override;

private:
    Routine Salvo();
    void FireInward(const SkillData& skill, Vec2 offset);
};
