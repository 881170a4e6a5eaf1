#include "match/tutorial/SavedGates.h"

#include "engine/Engine.h"
#include "fighter/BaseCharacter.h"
#include "fighter/controls/AnalogControl.h"
#include "fighter/controls/CharController.h"
#include "match/GameManager.h"
#include "skills/ai/AIController.h"

namespace {

std::vector<bool*> Switches(GameManager& match) {
    AIController& ai = *match.aiCtrl;
    return {&ai.enableMelee,        &ai.enableSkills,    &ai.canUseHeavyRange, &ai.canKnockdown,
            &ai.canShootAtAnyRange, &ai.alwaysMaxCharge, &match.canTimeout};
}

std::vector<float*> Amounts(GameManager& match) {
    return {&match.aiCtrl->randomHeightChance, &CharController::minAnalogDashRange};
}

/// The opponent's lessons take only its bomb, its height changes and its true form; the rest stays as it is now,
/// also when another fighter has come in as the opponent.
FighterGates FoeGatesBack(const BaseCharacter& foe, const FighterGates& before) {
    FighterGates back = foe.Gates();
    back.skills[2] = before.skills[2];
    back.moveY = before.moveY;
    back.trueForm = before.trueForm;
    back.healthRegen = before.healthRegen;
    back.manaRegen = before.manaRegen;
    return back;
}

template <class T>
std::vector<T> Read(const std::vector<T*>& gates) {
    std::vector<T> values;
    for (const T* gate : gates) values.push_back(*gate);
    return values;
}

template <class T>
void Write(const std::vector<T*>& gates, const std::vector<T>& values) {
    for (size_t i = 0; i < values.size(); ++i) *gates.at(i) = values[i];
}

void RefillMana(const GameManager& match) {
    for (const Ref<BaseCharacter>& fighter : {match.char0, match.char1}) fighter->SetMana(fighter->maxMana);
}

void FreeControls(const GameManager& match) {
    match.charCtrl->SetEnabled(true);
    match.charCtrl->SetIsBlocked(false);
    match.charCtrl->canDragAim = true;
    match.charCtrl->actrlLeft->isJoystick = true;
    for (const Ref<SceneObject>& element : match.hudElements) element->SetActive(true);
}

}  // namespace

void SavedGates::Save() {
    GameManager& match = *GameManager::instance();
    aiLevel = match.aiCtrl->aiLevel;
    oriSettings = Read(Switches(match));
    oriSettingsF = Read(Amounts(match));
    player = match.char0->Gates();
    foe = match.char1->Gates();
}

void SavedGates::Restore() const {
    GameManager& match = *GameManager::instance();
    match.isOnTutorialStage = true;
    match.aiCtrl->ApplyDifLevel(aiLevel, true);
    Write(Switches(match), oriSettings);
    Write(Amounts(match), oriSettingsF);
    match.char0->Release(player);
    match.char1->Release(FoeGatesBack(*match.char1, foe));
    match.aiCtrl->SetActive(true);
    match.aiCtrl->InitAI(false);

    match.SetRemainingGameTime(GameManager::gameTime);
    if (GameManager::SetUp().gameType == GameType::Training) match.canTimeout = true;
    RefillMana(match);
    FreeControls(match);
}
