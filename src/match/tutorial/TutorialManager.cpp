#include "match/tutorial/TutorialManager.h"

#include "data/ConfigManager.h"
#include "engine/Engine.h"

REGISTER_BEHAVIOUR(TutorialManager);

bool TutorialManager::isTutDone(const std::string& tutId) {
    return ConfigManager::DATA_GAMESAVE["tutorial"].Get(tutId).Get("isDone", false).ToBool();
}

// TODO(TutorialManager): choose, run and finish the lessons.
bool TutorialManager::TryShowNextTut() { return false; }
void TutorialManager::ShowTut(const std::string&) {}
void TutorialManager::OnFinishAction(TutorialAction) {}
void TutorialManager::FinishTutorial(std::string) {}
