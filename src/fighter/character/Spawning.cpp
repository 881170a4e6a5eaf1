/*
 * Brings a fighter into the match and clears what an earlier life left behind. Spawn runs the
 * whole sequence: registration, pet, stats, state reset, arena buffs, health and mana, then looks
 * and HUD. The order matters, since later steps read or overwrite what earlier ones set. Arena
 * rules apply to team 0 only.
 */
#include "arena/Arena.h"
#include "arena/FirebaseMP.h"
#include "arena/User.h"
#include "data/ConfigManager.h"
#include "data/HeroStats.h"
#include "data/PoolManager.h"
#include "engine/Engine.h"
#include "engine/animation/TweenAlpha.h"
#include "engine/collision/BoxCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fighter/BaseCharacter.h"
#include "fighter/pets/BasePet.h"
#include "match/GameManager.h"
#include "match/camera/CameraFollow.h"
#include "match/effects/Emblem.h"
#include "match/hud/CharHud.h"
#include "menus/ProgressBar.h"
#include "skills/BombTarget.h"

namespace {
constexpr int kBombSlot = 2;
constexpr float kUltimateBarAlpha = 0.85f;

bool IsInArena(int teamId) { return GameManager::SetUp().gameType == GameType::Arena && teamId == 0; }

ArenaBuffs PlayerArenaBuffs() {
    // Without an arena, a user or a member record the list is empty, and ApplyArenaBuffs changes
    // nothing.
    if (!FirebaseMP::myArena || !FirebaseMP::myUser) return {};
    const Record<ArenaMember> member = FirebaseMP::myArena->FindMember(FirebaseMP::myUser->userId);
    return member ? member->buffs : ArenaBuffs{};
}
}  // namespace

void BaseCharacter::Spawn() {
    spawned = canDie = true;
    GameManager::instance()->AddChar(this);
    // The pet comes before the stats because LoadStats equips the first skill, and its charge
    // effect may have to sit on the pet.
    SpawnPet();
    LoadStats();
    ResetState();
    // Has to follow LoadStats, which would overwrite the buffed maximum health and speed, and
    // precede SetHealth, which uses them. A maximum of 1000 with a multiplier of 1.5 and a
    // starting share of 0.5 gives 750 health.
    if (IsInArena(teamId)) ApplyArenaBuffs();
    SetHealth(maxHealth * StartingHealthShare());
    SetMana(maxMana);

    onTriggerAttack.Clear();
    onDashFinish.Clear();
    StopAllActions(false);
    spawnX = Position().x;
    if (objBombTarget) objBombTarget->maxMult = GetSkillDataAt(kBombSlot, false)->maxMult;

    DressForMatch();
    if (hud) ResetHud();
    if (teamId == 1 && setCamTargetOnSpawn) CameraFollow::instance()->targetEnemy = Object();
}

void BaseCharacter::SpawnPet() {
    // A pet from an earlier spawn is kept, so a respawn never creates a second one.
    if (myPet || !HeroRecord().Get("hasPet", false).ToBool()) return;
    const Ref<SceneObject> pet = PoolManager::GetObject("Prefabs/Characters/" + Name() + "Pet", true);
    pet->SetParent(Object()->Parent());
    pet->SetPosition(Position());
    // The pet starts hidden if its owner is inactive.
    pet->SetActive(IsActiveSelf());
    myPet = pet->Get<BasePet>();
    myPet->petOwner = this;
    myPet->Spawn();
}

void BaseCharacter::ResetState() {
    isDead = isLackOfMana = false;
    currentBomb = nullptr;
    currentBacktrackCooldown = currentBacktrackRecordTime = currentBacktrackTime = currentStunTime = Countdown::kOff;
    if (_currentDebuffDur.IsRunning()) SetCurrentDebuffDur(0);
    ForgetKnockdown();
    SetCurFrozenDur(Countdown::kOff);
    SetCurFearDur(Countdown::kOff);
    dashXOverride.reset();
    skillsCooldown.emplace();
    ResetBlockerAnimTriggers();
    SetAnimatorBool("IsDead", false);
    // Contact checks in OnFixedStep need a running hit box, so it is switched on again here.
    hitBox->SetEnabled(true);

    // The dash target moves to the spawn point, so no target from an earlier life remains.
    targetDashPos = Position();
    SetIsDashing(false);
    StandOn(0);
    animDebuffRate = curAnimSpeed = 1;
}

void BaseCharacter::ApplyArenaBuffs() {
    for (const auto& [id, buff] : PlayerArenaBuffs()) {
        const auto value = [&key = id](const char* name) {
            return ConfigManager::CONFIG_Equips["arena"][key][name].ToFloat();
        };
        switch (ParseEnum<ArenaBuffId>(id)) {
            case ArenaBuffId::hyper:
            // These two share one field, so with both present the later one in the list wins.
            case ArenaBuffId::weak: arenaTFRegen = value("tfRegen"); break;
            case ArenaBuffId::poison: maxHealth *= value("healthMult"); break;
            case ArenaBuffId::frozen:
                arenaSpeedMult = value("speedMult");
                // Starts from the natural speed instead of the current one, so the multiplier
                // cannot pile up.
                moveSpeed = NaturalMoveSpeed() * arenaSpeedMult;
                break;
            default: break;
        }
    }
}

float BaseCharacter::StartingHealthShare() const {
    if (!IsInArena(teamId)) return 1;
    const bool isTeamArena = FirebaseMP::selectedRankType == ArenaRankType::team;
    return ConfigManager::GetHeroData(Name())["arena"][isTeamArena ? "healthTeam" : "healthSolo"].ToFloat();
}

void BaseCharacter::ResetHud() {
    hud->txtHP->color = kWhite;
    hud->twnAlpha_debuff->PlayReverse();
    hud->progUltimate->fill->SetAlpha(kUltimateBarAlpha);
    hud->imgAvatar->grey = IsMirrorOfPlayer();
}

// True for a team 1 fighter whose hero is also the player's own or in the player's tag team;
// ResetHud greys its avatar to tell the two apart.
bool BaseCharacter::IsMirrorOfPlayer() const {
    if (teamId != 1) return false;
    const std::shared_ptr<HeroStats>& player = GameManager::SetUp().char0stats;
    return (player && player->heroId == Name()) || GameManager::PlayerTagTeamHas(Name());
}

void BaseCharacter::AttachEmblem(const std::string& id) {
    emblemId = id;
    const Ref<SceneObject> marker = PoolManager::GetObject("Prefabs/Effects/Emblem", true);
    marker->SetParent(GameManager::instance()->stageContainer);
    objEmblem = marker->Get<Emblem>();
    objEmblem->Init(id, Object());
    marker->SetActive(IsActiveSelf());
}
