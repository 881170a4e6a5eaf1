#pragma once

#include "fighter/pets/BasePet.h"

/// A pet with a light for each step of its owner's beam charge, whose inner body shifts in true form.
class IronmanPet : public BasePet {
public:
    std::vector<Ref<SceneObject>> weapon2indicators;
    Ref<SceneObject> animInnerContainer;
    /// Their local positions are the inner body's in the two forms.
    Ref<SceneObject> innerAnimPosN, innerAnimPosT;

    void Describe(Fields& fields) override;
    void SetSkillCharge(float val) override;
    bool DoTransformation(bool toNormal) override;
};
