/*
 * Fires one skill as a timed series of shots. StartRepeatSkill stores the series in salvo and
 * fires the first shot at once; AdvanceSalvo fires another each time the countdown in
 * salvo->nextShot expires.
 */
#include "engine/Engine.h"
#include "fighter/BaseCharacter.h"

void BaseCharacter::StartRepeatSkill(const std::string& skillId, float timePerShot, int shotCount, Vec3 target,
                                     Vec2 targetOffset, float powerMult) {
    StopAllActions(false);
    if (shotCount <= 0) return StopRepeatSkill();
    const SkillData* skill = GetSkillData(skillId);
    salvo = {.skill = skill,
             .hardPoint = GetHardPoint(skill),
             .timePerShot = timePerShot,
             .powerMult = powerMult,
             .shotsLeft = shotCount,
             .target = target,
             .targetOffset = targetOffset};
    FireRepeatSkill();
}

void BaseCharacter::FireRepeatSkill() {
    if (!salvo) return;
    // Works on a copy because the last shot calls StopRepeatSkill before it is fired, and the
    // target and skill are still needed below.
    const Salvo shot = *salvo;
    salvo->nextShot = shot.timePerShot;
    if (--salvo->shotsLeft == 0) StopRepeatSkill();

    // The spread is a box around the target: an offset of (2, 1) gives x from -2 to 2 and y from
    // -1 to 1.
    const float x = Random::Game().Float(-shot.targetOffset.x, shot.targetOffset.x);
    const float y = Random::Game().Float(-shot.targetOffset.y, shot.targetOffset.y);
    SetTargetFirePos(shot.target + Vec3(x, y, 0));
    if (DropsOnMarker(*shot.skill)) SetBombTarget(oriFirePos);
    UseSkillMedium(shot.powerMult, shot.skill, shot.hardPoint);
}

void BaseCharacter::AdvanceSalvo(float dt) {
    if (salvo && salvo->nextShot.Expires(dt)) FireRepeatSkill();
}
