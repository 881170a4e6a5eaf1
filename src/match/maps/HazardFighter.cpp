#include "match/maps/HazardFighter.h"

#include "engine/Engine.h"
#include "match/GameManager.h"
#include "skills/ai/AIController.h"

bool HazardFighter::TakeCurrentEnemy() {
    const Ref<GameManager>& match = GameManager::instance;
    if (match) bcEnemy = teamId == 0 ? match->char1 : match->char0;
    return static_cast<bool>(bcEnemy);
}

void HazardFighter::StartAI(int difficulty) {
    const Ref<AIController> controller = Object()->GetOrAdd<AIController>();
    controller->SetTargetBC(this);
    controller->ApplyDifLevel(difficulty, true);
    controller->InitAI(false);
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
