#include "match/tutorial/HellPortal.h"

#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/particles/Particles.h"
#include "fighter/AttackBox.h"
#include "match/GameManager.h"

REGISTER_BEHAVIOUR(HellPortal);

namespace {
constexpr const char* kBlastSkill = "Mini Kame 10 Blood1";
/// Of the player's health, what the blast leaves to one who may not die yet: a fighter on its feet never reads 0, and
/// the next blow that lands is the loss.
constexpr float kLastSliver = 0.02f;
}  // namespace

void HellPortal::Describe(Fields& fields) {
    BaseCharacter::Describe(fields);
    REQUIRED_FIELDS(effectDieExplosion, effectPortal, twnAlphaSky, twnCollapse, abExplosion);
}

void HellPortal::Spawn() {
    BaseCharacter::Spawn();
    abExplosion->SetOwner(this);
    abExplosion->skillData = GetSkillData(kBlastSkill);
}

void HellPortal::Die() {
    BaseCharacter::Die();
    effectPortal->Stop();
    twnAlphaSky->Restart();
    twnCollapse->Restart();
    effectDieExplosion->SetActive(true);

    BaseCharacter& player = *GameManager::instance()->char0;
    player.TakeHit(player.health(), abExplosion, player.Position(), false, false);
    if (!player.isDead) player.SetHealth(std::max(player.health(), std::ceil(kLastSliver * player.maxHealth)));
    player.PlayAnimGetHitKnockdown(Position().x > player.Position().x, 1);
}
