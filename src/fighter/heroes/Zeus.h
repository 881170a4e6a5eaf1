#pragma once

#include "fighter/BaseCharacter.h"

class LineBeamAnimator;

/// A hero whose ultimate draws a beam between its hands.
class Zeus : public BaseCharacter {
public:
    /// The ultimate shows it; any other skill hides it.
    Ref<LineBeamAnimator> lbaUltiHands;

    void Describe(Fields& fields) override;
    void Spawn() override;
    void UseSkillMedium(float mult, const SkillData* skd, const Ref<SceneObject>& hardPoint) override;
};
