#include "data/BootWatch.h"

#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "host/Host.h"
#include "menus/SceneLoadingBar.h"

namespace {

constexpr std::string_view kBootScene = "Buffer";
constexpr std::string_view kOverlay = "Screens/LoadingOverlay";

/// A process starts in its boot, before any scene could begin one.
bool isBooting = true;
bool hasFailed = false;
int errorsBefore = 0;

bool IsSceneInUse() {
    const std::string& scene = Scenes::CurrentName();
    return !scene.empty() && scene != kBootScene && !Scenes::IsLoading() && !SceneLoadingBar::isShown;
}

void WatchTheBoot() {
    if (!isBooting) return;
    if (Errors::Count() > errorsBefore) BootWatch::Fail(Errors::Last());
    if (hasFailed || !IsSceneInUse()) return;
    isBooting = false;
    ConfigManager::KeepLoadedCopy();
    // Told once the loading bar is down, where the player can read it for as long as any other notice.
    if (!ConfigManager::recoveryNotice.empty()) {
        ConfigManager::ShowToast(std::exchange(ConfigManager::recoveryNotice, {}));
    }
}

FRAME_SYSTEM(End, WatchTheBoot);

}  // namespace

void BootWatch::Begin() {
    isBooting = true;
    hasFailed = false;
    errorsBefore = Errors::Count();
}

void BootWatch::Fail(const std::string& reason) {
    if (std::exchange(hasFailed, true)) return;
    Log::Problem(Format("The game cannot start: {}", reason));
    if (!SceneLoadingBar::instance()) Shielded("the failure screen", [] { Template::Place(kOverlay); });
    SceneLoadingBar::ShowFailure(reason);
    Host::Current().ShowStartFailure(reason);
}
