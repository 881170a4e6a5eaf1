/*
 * Moves to the hip of the match's char1 each frame, and stays put while there is no such fighter.
 */
#include "match/utility/EnemyIndicator.h"

#include "engine/Engine.h"
#include "fighter/BaseCharacter.h"
#include "match/GameManager.h"

REGISTER_BEHAVIOUR(EnemyIndicator);

void EnemyIndicator::OnFrame() {
    if (!GameManager::instance() || !GameManager::instance()->char1) return;
    SetPosition(WithZ(Flat(GameManager::instance()->char1->bone_hip->Position()), Position().z));
}
