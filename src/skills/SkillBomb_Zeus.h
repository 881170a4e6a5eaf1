#pragma once

#include "skills/SkillBomb.h"

/// A linked lightning bomb. It hangs where it was thrown and drains the mana of an enemy within `zapRadius`, growing
/// as it does. When its time is up it strikes a linked enemy and sets off the other linked bombs of its skill.
class SkillBomb_Zeus : public SkillBomb {
public:
    /// How far an automatically aimed bomb strays.
    static constexpr float targetRadius = 2;
    /// The share of the enemy's maximum mana that a zap drains.
    static constexpr float zapAmount = 0.066f;

    Ref<SceneObject> gravityLinkContainer;
    Ref<Particles> gravityLinkRenderer;
    float expireTime = 3, zapTime = 0.33f;
    Countdown currentExpireTime, currentZapTime;
    /// The link breaks at this many frames in a row out of reach.
    int lingerTime = 2, currentLingerTime = -1;
    /// The length of the link.
    float gHitRange = 0;
    bool expired = false;
    Signal<> onZap;

    bool isEnemyAffected() const { return isEnemyAffected_; }
    void SetEnemyAffected(bool isLinked);
    void UpdateLink();
    void Zap();
    void OnExpire();
    /// Sets it off before its time.
    void TriggerExpire();
    void Launch(Vec3 direction, bool showMuzzle = true) override;

    void Describe(Fields& fields) override;
    void OnActivate() override;
    void OnFrame() override;
    void OnDeactivate() override;

private:
    Vec3 EnemyCentre() const;
    void ScatterTarget();
    void SeekEnemy();
    Ref<SkillBomb_Zeus> NextInChain() const;

    bool isEnemyAffected_ = false;
    bool hasBurst_ = false;
};
