#pragma once

#include "skills/SkillProjectile.h"

class KameDragon;

/// A beam that two dragons run ahead of. Its hit is surely critical while the owner's true-form skill is unused.
class Ulti_Fire0 : public SkillProjectile {
public:
    /// The dragons' effect.
    std::string addTname = "Mini Kame 2 T Add";
    Ref<KameDragon> kameDragon;

    float GetLaunchDelay(Vec3 direction) override;
    std::vector<std::string> PlacedOnRelease() const override { return {"Prefabs/Effects/" + addTname}; }

    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    void ReleaseDragons(Vec3 direction);
};
