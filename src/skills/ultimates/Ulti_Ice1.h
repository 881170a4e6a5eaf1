#pragma once

#include "skills/SkillProjectile.h"

/// A hook. It chains the enemy that it hits to its owner, who strikes when the enemy has been pulled in.
class Ulti_Ice1 : public SkillProjectile {
public:
    /// Moved out of the hook, so that it outlasts it.
    Ref<LineBeamAnimator> chain;
    /// Runs from the flying hook back to the hand.
    Ref<LineBeamAnimator> tether;
    /// Shown on the victim as it arrives.
    Ref<SceneObject> prefabLanding;
    bool hookSuccessful = false;

    void Launch(Vec3 direction, bool showMuzzle = true) override;
    void OnHitEnemy() override;
    void OnHookEnds();
    /// A hit on the owner breaks the chain, though not the pull.
    void onGettingAttacked();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    void SquareUpOwner();
    void StopAwaitingVictim();

    Ref<BaseCharacter> victim_;
};
