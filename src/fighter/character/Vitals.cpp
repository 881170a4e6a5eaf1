/*
 * Keeps health and mana within their limits and takes a fighter through death and revival.
 * SetHealth calls Die when health runs out, and Die undoes running actions before SettleDeath
 * decides what follows. That is the first that applies of a tutorial goal, a living team mate, an
 * offer to revive and a win for the enemy.
 */
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/animation/TweenAlpha.h"
#include "engine/collision/BoxCollider.h"
#include "engine/particles/Particles.h"
#include "engine/ui/Text.h"
#include "fighter/BaseCharacter.h"
#include "fighter/Emitters.h"
#include "match/GameManager.h"
#include "match/hud/CharHud.h"
#include "match/results/PopUpReviveAP.h"
#include "match/tutorial/TutorialManager.h"
#include "match/utility/AttachTransform.h"
#include "menus/ProgressBar.h"

namespace {
constexpr float kRevivedSeconds = 2;

/// Brings in the team's next living member, and tells whether there is one.
bool SwitchInSurvivor(GameManager& match, int teamId) {
    if (!GameManager::SetUp().isTagTeam) return false;
    const bool isPlayerSide = teamId == 0;
    if ((isPlayerSide ? match.GetTeam0Alives() : match.GetTeam1Alives()) <= 0) return false;
    const auto [first, second] = isPlayerSide ? match.team0switchIndexes : match.team1switchIndexes;
    // The count above has shown that someone is alive, so a dead first candidate leaves the
    // second.
    const int next = At(isPlayerSide ? match.tagTeam0Chars : match.tagTeam1Chars, first)->isDead ? second : first;
    isPlayerSide ? match.TagTeam0Switch(next, true) : match.TagTeam1Switch(next, true);
    return true;
}

bool IsReviveOffered(const GameManager& match, int teamId) {
    return teamId == 0 && GameManager::SetUp().gameType == GameType::Galaxy && !ConfigManager::isOnGUITutorial &&
           !GameManager::isTutorial && !match.popUpRevive->used;
}
}  // namespace

void BaseCharacter::SetHealth(float value) {
    // Less than one point counts as none: 0.6 becomes 0 and kills, while 1.2 survives and is shown
    // as 2.
    _health = value < 1 ? 0 : std::min(value, maxHealth);
    if (hud) {
        hud->progHP->SetProgress(isDead ? 0 : _health / maxHealth);
        hud->txtHP->SetText(isDead ? "" : ToText(CeilToInt(_health)));
    }
    if (_health <= 0 && !isDead) Die();
}

void BaseCharacter::AddHealth(float val) {
    if (val > 0) {
        // The debuff cancels a heal entirely; a negative amount never gets here and still takes
        // effect.
        if (_currentDebuffDur.IsRunning() && debuffData.ContainsKey("blockHealing")) return;
        // Shows the full amount even where the maximum cuts it: healing 20 at 95 of 100 shows 20
        // and adds 5.
        GameManager::instance()->ShowHealingEffectAt(Position(), CeilToInt(val));
        PlaySound(GameManager::instance()->acHeal);
    }
    SetHealth(_health + val);
}

// Each change also feeds a running total, measured against the old mana: going from 80 to 50 adds
// 30 to totalManaUsed, and from 50 to 60 adds 10 to totalManaOwned.
void BaseCharacter::SetMana(float value) {
    if (_mana < 0) totalManaOwned = totalManaUsed = 0;
    value = Clamp(value, 0, maxMana);
    (value < _mana ? totalManaUsed : totalManaOwned) += std::abs(value - _mana);
    _mana = value;
    if (hud) hud->progMP->SetProgress(_mana / maxMana);
}

void BaseCharacter::Die() {
    // A fighter with canDie off can stand at 0 health and stay alive.
    if (isDead || !canDie) return;
    CancelAllCharging();
    if (isUsingMiniShield) StopUsingMiniShield();
    if (isOnTrans) DoTransformation(true, false);
    SetAnimatorBool("IsDead", true);
    // Set before SetHealth, which would otherwise call Die again and would not blank the health
    // text.
    isDead = true;
    if (_health > 0) SetHealth(0);
    KnockDownAwayFromEnemy(1);
    PlayDyingVoice();
    SetAliveEffects(false);
    SettleDeath();
}

void BaseCharacter::SettleDeath() {
    // A tutorial step waiting for this death takes it over: no switch, no revive offer and no win
    // follow.
    for (const TutorialAction goal : {TutorialAction::WaitTillEnemyDies, TutorialAction::DestroyPortal}) {
        if (!TutorialManager::IsAwaiting(goal)) continue;
        hitBox->SetEnabled(false);
        return TutorialManager::OnFinishAction(goal);
    }
    GameManager& match = *GameManager::instance();
    if (SwitchInSurvivor(match, teamId)) return;
    match.isBothAlive = false;
    if (IsReviveOffered(match, teamId) && !match.IsRoundDecided()) {
        match.popUpRevive->Open();
    } else {
        match.SetWin(bcEnemy);
    }
}

void BaseCharacter::Revive(float healthPerc) {
    GameManager& match = *GameManager::instance();
    revived = true;
    SetAnimatorBool("IsDead", false);
    // Must precede SetHealth, which draws an empty bar for a dead fighter. The share must give at
    // least 1 point, or the fighter dies again.
    isDead = false;
    SetHealth(maxHealth * healthPerc);
    match.isBothAlive = true;
    SetAliveEffects(true);
    // Back to normal speed before BurstWithPower asks for its own slow motion.
    Time::SetScale(1);

    ResetBlockerAnimTriggers();
    ForgetKnockdown();
    SetIdle();
    SnapToClosestHeight(true);

    if (match.effectRevive) match.effectRevive->Object()->GetOrAdd<AttachTransform>()->target = bodyParticleContainer;
    Replay(match.effectRevive);
    PlaySound(match.acRevive);
    BurstWithPower();
    UseSkillSonicBlast(true, true);
    Run(SetRevivedFor(kRevivedSeconds));
}

Routine BaseCharacter::SetRevivedFor(float duration) {
    isImmortal = true;
    if (hud) {
        const Ref<TweenAlpha> badge = hud->objRevived->Get<TweenAlpha>();
        // The badge runs for exactly as long as the immortality it announces.
        badge->duration = duration;
        badge->Restart();
    }
    co_await Wait::Seconds(duration);
    isImmortal = false;
}
