/*
 * Creates skill projectiles from the pool and launches them. A projectile is first set up
 * motionless and unlaunched, so it can be shown in the hand during a cast; UseSkillMedium later
 * takes that prepared one, or makes a new one, and gives it position, strength, speed and
 * direction. The rest deals with a waiting bomb, a second beam and the marker that shows where a
 * teleport will end.
 */
#include "data/PoolManager.h"
#include "engine/Engine.h"
#include "engine/particles/Particles.h"
#include "fighter/BaseCharacter.h"
#include "fighter/Emitters.h"
#include "match/GameManager.h"
#include "match/effects/MediumCharge.h"
#include "match/tutorial/TutorialManager.h"
#include "skills/BombTarget.h"
#include "skills/SkillBomb.h"
#include "skills/ai/AIController.h"

// A null skd stands for skillDataSmall and a null hardPoint for currentHardPoint.
void BaseCharacter::UseSkillMedium(float mult, const SkillData* skd, const Ref<SceneObject>& hardPoint) {
    TutorialManager::FinishTutorial("Technique");
    const SkillData& skill = skd ? *skd : *skillDataSmall;
    if (const Ref<AIController> ai = DrivingAI(); ai && isElectrified) {
        // Counts kame uses in a row; any other type sets the count back to 0.
        ai->electrifiedSlot1Uses = skill.type == "kame" ? ai->electrifiedSlot1Uses + 1 : 0;
    }

    // Taken before the launch, in which an ultimate may cancel the charge and fire other skills.
    Ref<SkillProjectile> projectile =
        &skill == skillDataSmall ? std::exchange(skillMediumProjectile, nullptr) : nullptr;
    if (!projectile) projectile = CreateSkillMediumProjectile(&skill);
    if (!projectile) return;

    projectile->SetPosition((hardPoint ? hardPoint : currentHardPoint)->Position());
    projectile->SetMult(mult, skill.maxMult);
    projectile->moveSpeed = skill.moveSpeed;
    // In a volley of four, three shots remain when the first is fired, so it looks up index 4,
    // finds nothing and gets no spread. The following shots use indexes 3, 2 and 1.
    if (const int shot = _queuedSkillFireTimes + 1; skill.type == "throw" && HasIndex(spreads, shot)) {
        projectile->spreadDir = At(spreads, shot);
    }
    const bool isBomb = skill.type == "bomb";
    projectile->bombTarget = isBomb ? _bombTarget : Vec3(0);
    if (isBomb && objBombTarget) objBombTarget->Object()->SetX(_bombTarget.x);
    projectile->isAutoAimed = isAutoAim;
    projectile->Launch(LaunchDirection(skill), true);

    // Slots with a delay keep their charge effects beyond the launch.
    if (At(delayOffFxPostLaunch, _SelectedSkillSlot) != 0) return;
    for (const Ref<MediumCharge>& charge : mediumCharge) charge->effectMain()->Clear();
}

Vec3 BaseCharacter::LaunchDirection(const SkillData& skill) const {
    // These skills receive the target position itself in place of a direction.
    if (skill.isTeleport || skill.stopOnTarget) return oriFirePos;
    if (skill.type == "bomb" && !skill.isHorizontalBomb) return kUp;
    return instantTracking ? AimFrom(currentHardPoint->Position()) : animChargeContainer->Forward();
}

void BaseCharacter::CreateSkillMediumProjectile() {
    if (skillMediumProjectile) return;
    skillMediumProjectile =
        CreateSkillMediumProjectile(_queuedSkillFireTimes > 0 ? GetSkillDataAt(0, false) : skillDataSmall);
    if (skillMediumProjectile) skillMediumProjectile->SetPosition(currentHardPoint->Position());
}

Ref<SkillProjectile> BaseCharacter::CreateSkillMediumProjectile(const std::string& sId) {
    return CreateSkillMediumProjectile(GetSkillData(sId));
}

Ref<SkillProjectile> BaseCharacter::CreateSkillMediumProjectile(int sIndex, bool noT) {
    return CreateSkillMediumProjectile(GetSkillDataAt(sIndex, noT));
}

// sData must not be null. The result is null when the pool has no template, so callers check it.
Ref<SkillProjectile> BaseCharacter::CreateSkillMediumProjectile(const SkillData* sData) {
    const SkillData& skill = *sData;
    const Ref<SceneObject> object = PoolManager::GetObject("Prefabs/Effects/" + skill.id);
    if (!object) {
        Log::Problem(Format("the skill \"{}\" has no template", skill.id));
        return nullptr;
    }
    const Ref<SkillProjectile> projectile = object->Get<SkillProjectile>();
    myProjectiles.push_back(projectile);
    projectile->SetSkillData(skill);
    projectile->skillIndex = _SelectedSkillSlot;
    if (projectile->isAutoParent) object->SetParent(GameManager::instance()->projectileContainer);
    // Each box in the object needs this fighter as its owner, including those on child objects.
    for (const Ref<AttackBox>& box : object->GetAllInChildren<AttackBox>()) box->SetOwner(this);

    projectile->SetMult(1, skill.maxMult);
    projectile->damage = skill.damage;
    // Pooled objects may carry values from an earlier use, so the state is written anew. The speed
    // stays 0 until UseSkillMedium sets the real one.
    projectile->moveSpeed = 0;
    projectile->isLaunched = false;
    projectile->pellets = skill.pellets;
    projectile->pelletLevel = skill.pelletLevel;
    projectile->pelletDelay = skill.pelletDelay;
    projectile->pelletHits = 0;
    projectile->isUlti = skill.isUlti;
    // Remembered so that onStopBeamFollow can reach the beam later.
    if (skill.type == "kame" && skill.isInstant) current2ndBeam = projectile;
    return projectile;
}

void BaseCharacter::onStopBeamFollow() {
    if (current2ndBeam) current2ndBeam->forceStopBeamFollow = true;
}

void BaseCharacter::OnAnimLaunchBombFinish() {
    const Ref<SkillBomb> bomb = currentBomb.As<SkillBomb>();
    // Clearing the flag while testing it keeps a repeated event from casting the ray twice.
    if (bomb && std::exchange(bomb->isWaitingForCastRay, false)) bomb->CastBombRay();
}

Vec2 BaseCharacter::GetTeleportPos(Vec2 projectilePos, Vec2 ownerLaunchPos, const SkillData* skillData) {
    Vec2 offset = skillData->carryOwnerOffset;
    if (projectilePos.x < ownerLaunchPos.x) offset.x = -offset.x;
    // On a map 40 wide, a projectile at 19 with an offset of 2 would put the owner at 21, beyond
    // the edge at 20, so the offset flips and gives 17.
    if (std::abs(projectilePos.x + offset.x) > GameManager::mapWidth / 2) offset.x = -offset.x;
    return projectilePos + offset;
}

void BaseCharacter::PrepTeleportToSkill(Vec2 projPos, const SkillData* skd) {
    ShowTelePrepAt(GetTeleportPos(projPos, Flat(Position()), skd));
}

void BaseCharacter::ShowTelePrepAt(Vec2 toPos) {
    // Hung on the projectile container and not on the fighter, so it stays put when the fighter
    // moves.
    if (!effectTeleport) effectTeleport = AttachEffect("TeleportFadeOut", GameManager::instance()->projectileContainer);
    if (effectTeleport) effectTeleport->SetPosition(WithZ(toPos));
    Replay(effectTeleport);
}
