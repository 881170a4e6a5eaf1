/*
 * Cuts a log text into pieces of at most 4000 characters and writes each to the engine log. In a
 * test build the pieces also collect in a static string, so text logged before the on-screen label
 * exists appears once it is activated.
 */
#include "data/DebugManager.h"

#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "menus/SceneLoadingBar.h"

REGISTER_BEHAVIOUR(DebugManager);

namespace {

void ShowSavedLog() {
    if (DebugManager::instance()) DebugManager::instance()->debugText->SetText(DebugManager::savedLog);
}

}  // namespace

void DebugManager::Describe(Fields& fields) { REQUIRED_FIELDS(debugText); }

void DebugManager::OnCreate() { instance_ = this; }

void DebugManager::OnActivate() {
    if (SceneLoadingBar::IsTestBuild()) ShowSavedLog();
}

void DebugManager::Log(std::string_view str, bool showIngame, bool showToast) {
    const std::u32string characters = DecodeUtf8(str);
    // The `start == 0` test lets an empty text log one empty piece; 9000 characters give pieces at
    // 0, 4000 and 8000.
    for (size_t start = 0; start == 0 || start < characters.size(); start += maxLogSize) {
        const std::string piece = EncodeUtf8(characters.substr(start, maxLogSize));
        ::Log::Info(piece);
        if (showIngame && SceneLoadingBar::IsTestBuild()) {
            savedLog += piece + "\n";
            ShowSavedLog();
        }
        if (showToast && start == 0) ConfigManager::ShowToast(piece + "\n");
    }
}
