#include "menus/tutorial/TutorialManagerGUI.h"

#include "data/ConfigManager.h"
#include "engine/Engine.h"

REGISTER_BEHAVIOUR(TutorialManagerGUI);

void TutorialManagerGUI::OnFinishAction(TutorialActionGUI action) {
    if (const Ref<TutorialManagerGUI> manager = instance()) manager->_OnFinishAction(action);
}

bool TutorialManagerGUI::isTutDone(const std::string& tutId) {
    return ConfigManager::DATA_GAMESAVE.Get("tutorialGUI").Get(tutId).Get("isDone", false).ToBool();
}

// TODO(TutorialManagerGUI): the steps behind these four.
void TutorialManagerGUI::FinishTutorial(const std::string&, bool) {}
void TutorialManagerGUI::TryShowNextTut() {}
void TutorialManagerGUI::HandleEvent(TutEventConGUI) {}
void TutorialManagerGUI::_OnFinishAction(TutorialActionGUI) {}
