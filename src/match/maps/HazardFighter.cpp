/*
 * Picks the enemy afresh before each fixed step, frame and late frame, and skips the base
 * fighter's update when there is none.
 */
#include "match/maps/HazardFighter.h"

#include "engine/Engine.h"
#include "match/GameManager.h"
#include "match/effects/Emblem.h"
#include "skills/ai/AIController.h"

bool HazardFighter::TakeCurrentEnemy() {
    const Ref<GameManager>& match = GameManager::instance();
    // Without a match the former enemy is kept, and the result then tells whether there was one.
    if (match) bcEnemy = teamId == 0 ? match->char1 : match->char0;
    return static_cast<bool>(bcEnemy);
}

void HazardFighter::StartAI(int difficulty) {
    const Ref<AIController> controller = Object()->GetOrAdd<AIController>();
    controller->SetTargetBC(this);
    controller->ApplyDifLevel(difficulty, true);
    controller->InitAI(false);
}

void HazardFighter::LoadStats() {
    // The rating is shared by the match, so the value from before the base loading is put back
    // after it.
    const int enemyPowerRating = GameManager::aiPowerRating;
    BaseCharacter::LoadStats();
    GameManager::aiPowerRating = enemyPowerRating;
    emblemId.clear();
    if (objEmblem) std::exchange(objEmblem, nullptr)->Object()->Destroy();
}

void HazardFighter::OnFixedStep() {
    if (TakeCurrentEnemy()) BaseCharacter::OnFixedStep();
}

void HazardFighter::OnFrame() {
    if (TakeCurrentEnemy()) BaseCharacter::OnFrame();
}

void HazardFighter::OnLateFrame() {
    if (TakeCurrentEnemy()) BaseCharacter::OnLateFrame();
}
