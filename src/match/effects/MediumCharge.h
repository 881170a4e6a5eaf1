#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

class BaseCharacter;
class Particles;
class Sound;
class SoundSource;
struct SkillData;

/// What shows and sounds at a fighter's hand while a skill charges. Its object carries the main emitter.
class MediumCharge : public Behaviour {
public:
    Ref<BaseCharacter> owner;
    const SkillData* sd = nullptr;
    /// It turns with its mount.
    bool trackRotation = false;
    /// Its particles grow with the charge.
    bool isMultScale = true;
    float currentScale = 1;
    Ref<Particles> effectPreLaunch;
    Ref<Sound> acCharge;
    Ref<SoundSource> asCharge;

    Ref<Particles> effectMain() const;
    virtual void StartCharging();
    virtual void StopCharging();
    virtual void SetChargeMult(float mult, float maxMult);
    virtual void PlayEffectPreLaunch();

    void Describe(Fields& fields) override;

private:
    struct Part {
        Ref<Particles> particles;
        float oriSize;
    };

    Routine DelayDisable(float delay);

    std::vector<Part> parts_;
};
