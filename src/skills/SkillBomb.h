#pragma once

#include <vector>

#include "skills/SkillProjectile.h"

/// The skill of the third slot. The plain one rises off the screen and falls on its marker, hitting by collider or by
/// a ray; others appear at the aim, fly sideways, burst after a time, or bring a salvo of clones.
class SkillBomb : public SkillProjectile {
public:
    /// Seconds from the drop to the ray; without them the ray waits for the end of the owner's throw.
    float delayCastBombRay = 0;
    Countdown currentDelayCastBombRay;
    bool isWaitingForCastRay = false, isInstantBombRay = false;
    float autoExplodeAfter = 0;
    Countdown currentAutoExplodeAfter;

    int selfClones = 0;
    /// None clones the bomb itself.
    Ref<SceneObject> prefabClone;
    /// Above 0, the salvo homes at so many degrees a second.
    float cloneHolmingAmount = 0;
    float cloneSpreadGap = 0.5f;
    bool isCloned = false, isSlowed = false;

    Ref<Particles> effectCharge, core;
    bool multCoreSize = true;

    /// Casts the damage ray, unless the bomb's one hit is spent.
    void CastBombRay();
    void SetMult(float mult, float maxMult) override;
    void Launch(Vec3 direction, bool showMuzzle = true) override;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnActivate() override;
    void OnFrame() override;

protected:
    bool IsBomb() const override { return true; }

private:
    struct Core {
        Ref<Particles> particles;
        float oriStartSize;
    };

    void ArmRay();
    void ArmFall(Vec3 direction);
    void AdvanceRayDelay(float dt);
    void AdvanceSalvo();
    void ShuffleClonePoses();
    /// Runs on the owner, so that the salvo outlasts the bomb.
    static Routine Clone(Ref<SkillBomb> bomb);
    void DropClone(float pose, Quat heading);

    std::vector<Core> cores_;
    std::vector<float> clonePoses_;
    Quat defaultRot_{1, 0, 0, 0};
    /// As its template has it; a salvo makes a bomb home for one launch only.
    bool homesByItself_ = false;
};
