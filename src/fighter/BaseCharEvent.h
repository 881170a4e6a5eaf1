#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Signal.h"

/// Sits beside a fighter's animator and turns the events of its clips into signals: `OnFire(1)` raises `onFire`.
class BaseCharEvent : public Behaviour {
public:
    Signal<int> onAttack, onAttackStart, onFire, onFireSkillFinish, onStartEffectSlash, onFinishEffectSlash;
    Signal<> onFinishKameFire, onFinish1Throw, onStopBeamFollow, onLaunchBombFinish;
    Signal<> onBlockEnd, onKnockdownStart, onKnockdownEnd;
    Signal<std::string> onForceFireSkill;

    /// Shifts the parent from its first place by "depth,up,forward"; the depth is ignored.
    void SetPos(const std::string& pos);

    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    Vec3 parentOriPos{0};
};
