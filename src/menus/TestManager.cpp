/*
 * Gathers keypad digits in a test build and, once they spell the host's code, reports the unlock,
 * saves the game and shows the debug button.
 */
#include "menus/TestManager.h"

#include "data/AnalyticManager.h"
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "host/Host.h"
#include "menus/SceneLoadingBar.h"

REGISTER_BEHAVIOUR(TestManager);

void TestManager::Describe(Fields& fields) {
    OPTIONAL_FIELDS(btnDebugMenu);
    ACTIONS(OnClickSecretButton);
}

void TestManager::OnClickSecretButton(int index) {
    const std::string& debugCode = Host::Current().Settings().debugAccessCode;
    // An empty code stops here too, since 0 >= 0, and so does a digit typed after the full code
    // was entered.
    if (!SceneLoadingBar::IsTestBuild() || enteredCode.size() >= debugCode.size()) return;
    enteredCode += ToText(index);
    // The digit just typed is dropped as well, so it doesn't start a new entry.
    if (!Contains(debugCode, enteredCode)) return enteredCode.clear();
    if (enteredCode == debugCode) Unlock();
}

void TestManager::Unlock() {
    AnalyticManager::instance()->ReportEvent("Cheat", Host::Current().DeviceId() + "__" + Host::Current().DeviceName());
    ConfigManager::DATA_GAMESAVE.Set("debugLogin", 0);
    ConfigManager::SaveGame();
    if (btnDebugMenu) btnDebugMenu->SetActive(true);
    SetActive(false);
    ConfigManager::isLoggedInDebug = true;
}
