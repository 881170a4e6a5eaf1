/*
 * Copies what the fighters, the computer and the controls were allowed, and later puts it back.
 * Save and Restore each build the same lists of pointers into the running match, so a value finds
 * its field by its place in the list. Since only plain values are kept in between, they also fit
 * fighters who came in after Save.
 */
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
    BaseCharacter& player = *match.char0;
    BaseCharacter& foe = *match.char1;
    return {&ai.enableMelee,        &ai.enableSkills,    &ai.canUseHeavyRange,    &ai.canKnockdown,
            &ai.canShootAtAnyRange, &ai.alwaysMaxCharge, &foe.canSkill2,          &foe.canMoveY,
            &foe.isTransUnlocked,   &player.canMoveX,    &player.canMoveY0,       &player.canMoveY1,
            &player.canMoveY2,      &player.canShield,   &player.canHeavy,        &player.canSkill0,
            &player.canSkill1,      &player.canSkill2,   &player.isTransUnlocked, &match.canTimeout};
}

std::vector<float*> Amounts(GameManager& match) {
    // minAnalogDashRange belongs to the class and not to a controller, so a changed value would
    // outlast this match if it were not written back.
    return {&match.aiCtrl->randomHeightChance, &match.char0->genHPPerSec, &match.char0->genMPPerSec,
            &match.char1->genHPPerSec,         &match.char1->genMPPerSec, &CharController::minAnalogDashRange};
}

template <class T>
std::vector<T> Read(const std::vector<T*>& gates) {
    std::vector<T> values;
    for (const T* gate : gates) values.push_back(*gate);
    return values;
}

template <class T>
void Write(const std::vector<T*>& gates, const std::vector<T>& values) {
    // The saved values set the length: with nothing saved, nothing is written, and at() throws if
    // there are more values than gates.
    for (size_t i = 0; i < values.size(); ++i) *gates.at(i) = values[i];
}

// These get fixed values, whatever they were before the lesson.
void FreeFighters(const GameManager& match) {
    for (const Ref<BaseCharacter>& fighter : {match.char0, match.char1}) {
        fighter->SetMana(fighter->maxMana);
        fighter->canDie = true;
        fighter->isTransForever = false;
    }
    match.char0->dashXOverride.reset();
    match.char0->canChargeSkill = true;
    match.char1->isDashClamped = true;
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
}

void SavedGates::Restore() const {
    GameManager& match = *GameManager::instance();
    match.isOnTutorialStage = true;
    // Goes before the two writes, so that the saved switches win over whatever the level sets.
    match.aiCtrl->ApplyDifLevel(aiLevel, true);
    Write(Switches(match), oriSettings);
    Write(Amounts(match), oriSettingsF);
    match.aiCtrl->SetActive(true);
    match.aiCtrl->InitAI(false);

    match.SetRemainingGameTime(GameManager::gameTime);
    // Must follow the writes, which put back the saved canTimeout.
    if (GameManager::SetUp().gameType == GameType::Training) match.canTimeout = true;
    FreeFighters(match);
    FreeControls(match);
}
