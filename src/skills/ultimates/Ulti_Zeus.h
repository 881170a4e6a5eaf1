#pragma once

#include <vector>

#include "skills/SkillBomb.h"

class SkillBomb_Zeus;
class Zeus;

/// The lightning cage. It throws a linked bomb to each corner, closes walls between them and holds an enemy within
/// `hookDist`, spinning and widening until it collapses with the bombs' strike.
class Ulti_Zeus : public SkillBomb {
public:
    static constexpr float hookDist = 2.5f;

    /// The owner, if it has the hands beam.
    Ref<Zeus> trueOwner;
    float initRadius = 1.5f, maxRadius = 2.5f;
    /// The corners, and the lines that start at each: `walls` while it is built, the other two once it stands.
    std::vector<Ref<SceneObject>> wallContainers;
    std::vector<Ref<LineBeamAnimator>> walls, walls1, walls2;
    std::vector<Ref<SkillBomb_Zeus>> bombs;
    Countdown currentExpireTime;
    float oriExpireTime = 0, startShrinkTime = 0;
    /// -1, 0 or 1.
    int isSpinning = 0;
    bool isFull = false;
    Signal<> onClosed;

    float radius() const { return radius_; }
    void SetRadius(float value);
    void SetActiveWalls(bool isOn);
    void SetOwner(Ref<BaseCharacter> fighter) override;
    void Launch(Vec3 direction, bool showMuzzle = true) override;
    void ActualAttack() override;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnActivate() override;
    void OnFrame() override;
    void OnDeactivate() override;

private:
    Routine Build();
    void ThrowBomb(int corner);
    void StretchWall(int from, int to);
    void StartClock(float seconds);
    void CloseRing();
    void Seize();
    void HookEnemy();
    void StaggerZaps();
    void Breathe(float dt);
    void HoldEnemy();
    void ReleaseEnemy();
    void ShowOwnerCasting(bool isCasting);
    float EnemyDistance() const;

    float radius_ = 2.5f;
    float oriLX_ = 0;
    int delayZapFrames_ = -1;
};
