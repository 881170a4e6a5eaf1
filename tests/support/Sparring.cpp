/*
 * Boots the real game, starts a training match between two heroes and levels both to plain, equal
 * numbers, so that a damage figure comes from the skill under test. Both controllers are switched
 * off, so the fighters act on the test's own calls. Cast and Transform start an action on the
 * caster and then run frames through RunUntil until it is ready, and call Fail when the time runs
 * out.
 */
#include "support/Sparring.h"

#include "data/ConfigManager.h"
#include "data/HeroStats.h"
#include "fighter/controls/CharController.h"
#include "match/GameManager.h"
#include "skills/ai/AIController.h"
#include "support/HandOver.h"

namespace {

void MakePlain(BaseCharacter& fighter) {
    using enum HeroStatId;
    for (const HeroStatId stat : {Armor, Resist, Melee, Spell}) fighter.heroStats->finalStats[stat] = 0;
    // -1 lies below any roll from 0 up; a rate of 0 could still match a roll of 0.
    fighter.critRate = -1;
    fighter.critMult = 2;
    fighter.hasClassDebuff = false;
    fighter.genHPPerSec = fighter.genMPPerSec = fighter.meleeVampireRate = 0;
    fighter.damageDealtMult = fighter.damageTakenMult = 1;
    fighter.isTransUnlocked = true;
    fighter.maxHealth = Sparring::kHealth;
    fighter.maxMana = Sparring::kMana;
    fighter.SetHealth(Sparring::kHealth);
    fighter.SetMana(Sparring::kMana);
}

}  // namespace

Sparring::Sparring(const std::string& casterId, const std::string& targetId) {
    game.Run("until scene MainGUI");
    // Must be in place before the match scene starts on the line below.
    GameManager::handedOver =
        HandOver(GameType::Training, {HeroStats::GetPlayerHeroStats(casterId, GameType::Training)},
                 {HeroStats::GetEnemyHeroStats(targetId, GameType::Training, casterId)});
    game.Run("scene \"Main Ingame\"");
    if (!RunUntil([] { return GameManager::isGameStarted; }, 30)) Fail("The fight did not start");

    GameManager& match = *GameManager::instance();
    match.aiCtrl->SetEnabled(false);
    match.charCtrl->SetEnabled(false);
    ConfigManager::globalDamageMult = 1;
    ConfigManager::darkBacktrackRate = ConfigManager::bloodVampireChance = -1;
    caster = match.char0;
    target = match.char1;
    for (const auto& fighter : {caster, target}) {
        fighter->StopAllActions(false);
        fighter->SetIdle();
        MakePlain(*fighter);
    }
    Place(caster, -2.5f);
    Place(target, 2.5f);
    RunSeconds(1);
}

void Sparring::Place(const Ref<BaseCharacter>& fighter, float x, int level) {
    fighter->SetPosition({x, At(GameManager::heights, level), fighter->Position().z});
    fighter->SnapToClosestHeight(true);
    // A dash target left at the old spot could pull the fighter back there.
    fighter->targetDashPos = fighter->Position();
}

bool Sparring::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each frame, so one that already holds costs no frame, and it
    // is evaluated once more on return. `seconds` is game time, counted in fixed steps.
    for (float waited = 0; waited < seconds && !condition(); waited += Time::kFixedDelta) RunFrames();
    return condition();
}

void Sparring::Cast(int slot, float mult, std::optional<Vec3> aim) {
    caster->ForceEquipSkillSlot(slot);
    caster->StartChargingMedium();
    int frames = 0;
    const bool isCharged = RunUntil([&] {
        caster->SetTargetFirePos(aim.value_or(target->Position()));
        // The sixth check is the first that can pass, so at least five frames run before the
        // release. Each check aims anew, which without a given `aim` follows a moving target.
        return ++frames > 5 && (caster->totalMedChargeMult() >= mult || caster->isInstantMax());
    });
    if (!isCharged) Fail("The skill {} did not charge", caster->skillDataSmall->id);
    caster->ReleaseMedium(false);
}

void Sparring::Transform() {
    caster->isTransForever = true;
    caster->SetUltiCharge(1);
    caster->OnClickTrueForm();
    // Both fighters must be idle again too, so that a Cast right after this starts from rest.
    const auto isReady = [this] {
        return caster->isOnTrans && !caster->isPlayingTrueFormAnim && caster->isIdle() && target->isIdle();
    };
    if (!RunUntil(isReady)) Fail("The caster did not transform");
}
