/*
 * Releases the blast a fighter uses as a shield, and may purge its debuff. UseSkillSonicBlast
 * checks the gates, spawns the pooled blast, then books mana and cooldown. ReleaseSonicBlast arms
 * each attack box with the skill's data and fits effect lifetimes to the blast.
 */
#include "data/ConfigManager.h"
#include "data/PoolManager.h"
#include "engine/Engine.h"
#include "engine/animation/TweenScale.h"
#include "engine/collision/Collider.h"
#include "engine/particles/Particles.h"
#include "fighter/AttackBox.h"
#include "fighter/BaseCharacter.h"
#include "match/camera/CameraFollow.h"
#include "match/effects/AutoDisable.h"
#include "match/tutorial/TutorialAction.h"

namespace {
constexpr float kBlastSeconds = 1.5f, kShieldScale = 4;
// The attack lasts 1.5 seconds and the object 2.7, which leaves effects time to fade. A particle
// life of 1 second becomes 1.7.
constexpr float kParticleLifeFactor = kBlastSeconds + 0.2f, kObjectSeconds = kBlastSeconds + 1.2f;
constexpr float kShakePower = 0.7f, kShakeSeconds = 0.3f;
/// A lying fighter may blast only in this last part of its recovery.
constexpr float kWakingSeconds = BaseCharacter::knockdownRecoverTime / 4;

void StretchParticleLives(const SceneObject& blast, const SceneObject& original) {
    const std::vector<Ref<Particles>> emitters = blast.GetAllInChildren<Particles>();
    const std::vector<Ref<Particles>> originals = original.GetAllInChildren<Particles>();
    for (int i = 0; i < Count(emitters); ++i) {
        // Scales from the template, because a reused blast already carries stretched values: 1
        // second would grow to 1.7 and then 2.89. Both objects must list their emitters in the
        // same order.
        At(emitters, i)->SetStartLifetime(At(originals, i)->StartLifetime() * kParticleLifeFactor);
    }
}
}  // namespace

void BaseCharacter::UseSkillSonicBlast(bool free, bool surePurge) {
    if (!hasMultiExcuse && !free && !MaySonicBlast()) return;
    ReleaseSonicBlast();
    AddMana(-ManaCost(*sonicBlastData));
    AddSkillCooldown(sonicId, sonicBlastData->cooldown);
    CameraFollow::instance()->ShakeCamera(kShakePower, kShakeSeconds);
    ReportIfPlayer(TutorialAction::UseShield);

    if (!_currentDebuffDur.IsRunning()) return;
    // A sure purge makes no random draw. Otherwise a rate of 0.3 purges when the drawn value is
    // 0.3 or less.
    if (surePurge || ConfigManager::CONFIG_Game["shieldPurgeRate"].ToFloat() >= Random::Game().Value()) Purge();
}

bool BaseCharacter::MaySonicBlast() {
    if (!canShield || isStunned() || isKnockdownFlying || currentKnockdownRecoverTime > kWakingSeconds) return false;
    // Checked before the cooldown, so a fighter short of mana gets the warning even while the
    // skill is cooling down.
    if (_mana < ManaCost(*sonicBlastData)) {
        ShowWarningMana();
        return false;
    }
    return !CheckSkillCoolingDown(sonicId);
}

void BaseCharacter::ReleaseSonicBlast() {
    const Ref<SceneObject> original = PoolManager::GetTemplate("Prefabs/Effects/" + sonicId);
    if (!original) return Log::Problem(Format("the skill \"{}\" has no template", sonicId));
    const Ref<SceneObject> blast = PoolManager::GetObject(original);
    blast->SetPosition(Position());

    for (const Ref<AttackBox>& box : blast->GetAllInChildren<AttackBox>()) {
        box->Object()->SetName(sonicId);
        box->SetSkillData(*sonicBlastData);
        box->SetOwner(this);
        box->attackLifeTime = kBlastSeconds;
        box->damage = sonicBlastData->damage;
        box->Attack(true);
        // Only a box that affects characters becomes the shield; with several, the last one is
        // kept.
        if (!box->affectCharacters) continue;
        abShieldChar = box->box;
        abShieldChar->Get<TweenScale>()->to = Vec3(kShieldScale);
    }
    StretchParticleLives(*blast, *original);
    blast->Get<AutoDisable>()->SetLifeTime(kObjectSeconds);
}
