/*
 * Binds the names of clip events to the matching signals' Emit, and lets a clip shift the parent
 * object through SetPos.
 */
#include "fighter/BaseCharEvent.h"

#include "engine/Engine.h"

REGISTER_BEHAVIOUR(BaseCharEvent);

void BaseCharEvent::Describe(Fields& fields) {
    const auto relay = [&](std::string_view event, auto& signal) {
        fields.Action(event, &signal, &std::remove_reference_t<decltype(signal)>::Emit);
    };
    relay("OnAttack", onAttack);
    relay("OnAttackStart", onAttackStart);
    relay("OnFire", onFire);
    relay("OnFinishKameFire", onFinishKameFire);
    relay("OnFinish1Throw", onFinish1Throw);
    relay("OnFireSkillFinish", onFireSkillFinish);
    relay("OnForceFireSkill", onForceFireSkill);
    relay("OnStopBeamFollow", onStopBeamFollow);
    relay("OnLaunchBombFinish", onLaunchBombFinish);
    relay("OnStartEffectSlash", onStartEffectSlash);
    relay("OnFinishEffectSlash", onFinishEffectSlash);
    relay("OnBlockEnd", onBlockEnd);
    relay("OnKnockdownStart", onKnockdownStart);
    relay("OnKnockdownEnd", onKnockdownEnd);
    ACTIONS(SetPos);
}

void BaseCharEvent::OnCreate() {
    // Recorded once, as the fixed origin for SetPos.
    if (const Ref<SceneObject> parent = Object()->Parent()) parentOriPos = parent->LocalPosition();
}

void BaseCharEvent::SetPos(const std::string& pos) {
    const std::vector<std::string> numbers = Split(pos, ',');
    // For example, "0.5,1,2" gives (-2, 1, 0): forward is negative x, the way a fighter with
    // positive x scale faces.
    const Vec3 shift(-ParseFloat(At(numbers, 2)), ParseFloat(At(numbers, 1)), 0);
    // Added to the recorded place and not the current one, so repeated events do not accumulate.
    Object()->Parent()->SetLocalPosition(parentOriPos + shift);
}
