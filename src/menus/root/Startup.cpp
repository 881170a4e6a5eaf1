/*
 * Brings the menu scene up, runs its frame loop and takes it down. `OnCreate` sends the game to
 * the "Buffer" scene if the data is not loaded; otherwise it registers this root as the instance
 * and prepares the save and hero lists, while `ActivateRoot` reveals the screen behind the loading
 * bar. `OnStart` connects the arena's callbacks and `OnDeactivate` clears them. Each frame lets a
 * loaded match scene start and gives the next waiting popup its chance.
 */
#include "arena/FirebaseMP.h"
#include "arena/screens/FormArena.h"
#include "data/BufferManager.h"
#include "data/ConfigManager.h"
#include "data/ExtensionMethods.h"
#include "data/InputManager.h"
#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiRect.h"
#include "match/utility/ThisPlatform.h"
#include "menus/GUIManager2.h"
#include "menus/SceneLoadingBar.h"
#include "menus/TopBar.h"
#include "menus/home/FromMainMenu.h"
#include "menus/notices/AccExpNotification.h"
#include "menus/notices/CornerNotification.h"
#include "store/crossads/CrossAdsManager.h"

REGISTER_BEHAVIOUR(GUIManager2);

namespace {

constexpr float kLoadingPollSeconds = 0.1f;
/// The progress at which a held scene is as good as loaded.
constexpr float kLoadedEnough = 0.89f;

/// Experience fragments come first, in table order, owned or not; those that the table has dropped go.
void PutExpFragmentsFirst() {
    // Rebuilds `misc`, because its order is the order of insertion. With fragExp_1 and fragExp_2
    // in the table, {a: 5, fragExp_2: 3, fragExp_9: 1} becomes {fragExp_1: 0, fragExp_2: 3, a: 5}.
    const Json inventory = ConfigManager::DATA_GAMESAVE["inventory"];
    const Json owned = GetOrAddObject(inventory, "misc");
    const Json sorted = Json::Object();
    for (const std::string& id : ConfigManager::CONFIG_Equips["fragExp"].Keys()) sorted.Set(id, owned.Get(id, 0));
    for (const auto& [id, amount] : owned.Members()) {
        // Fragments still in the table were set above, so passing over every fragment here loses
        // only the dropped ones.
        if (!Contains(id, "fragExp_")) sorted.Set(id, amount);
    }
    inventory.Set("misc", sorted);
}

}  // namespace

void GUIManager2::Describe(Fields& fields) {
    REQUIRED_FIELDS(mainRectT, rootContainer, fromMainMenu, topBar, buttonBackHome, buttonUserInfo, inputBlocker,
                    canvasContainers, iPhoneXBars);
    OPTIONAL_FIELDS(isTestIphoneX);
}

void GUIManager2::OnCreate() {
    if (ThisPlatform::IsIphoneX || (isTestIphoneX && ConfigManager::isOnEditor)) ApplyIphoneX();
    guiHalfSize = mainRectT->Size() / 2.0f;
    // Everything below reads loaded data. Leaving here also keeps `instance_` from pointing to
    // this root, which `OnStart` relies on.
    if (!BufferManager::loaded) return Scenes::Load("Buffer");

    Run(ActivateRoot());
    ResetGameManagerVars();
    instance_ = this;
    formCurrent = fromMainMenu;
    topBar->SetActive(true);
    ConfigManager::DATA_GAMESAVE.Set("isFirstTime", false);
    RefreshListHero();
    keyBuff = ConfigManager::CONFIG_Equips["emblem"]["0"]["stats"].Keys();
    PutExpFragmentsFirst();
}

void GUIManager2::OnStart() {
    // A root that left for "Buffer" must not connect the arena's callbacks.
    if (instance() != this) return;
    // The form is looked up at each call, not captured, so nothing here holds on to it.
    FirebaseMP::OnUpdate = [] { FormArena::instance()->OnUpdate(); };
    FirebaseMP::OnFinishArena = [](int reward, int oldRank, bool isExpired) {
        FormArena::instance()->OnFinishArena(reward, oldRank, isExpired);
    };
    FirebaseMP::OnClientFinishArena = FormArena::OnClientFinishArena;
    FirebaseMP::OnLogKicked = FormArena::OnLogKicked;
    CrossAdsManager::instance()->HideFloatAds();
}

void GUIManager2::OnFrame() {
    // `LoadGame` held the scene back; this lets it go. It repeats every frame until the menus are
    // gone, which merely lifts the hold again.
    if (async && async->Progress() >= kLoadedEnough) OnShowEmblemComplete();
    if (instance() == this) isFirstLoad = false;
    // Opens at most one waiting popup a frame, and none while another is open.
    OpenNextInLine();
}

void GUIManager2::OnDeactivate() {
    // These callbacks are static and would outlive the scene, calling arena forms that went with
    // it.
    FirebaseMP::OnUpdate = FirebaseMP::OnLogKicked = FirebaseMP::OnClientFinishArena = nullptr;
    FirebaseMP::OnFinishArena = nullptr;
    // A block's timer dies with the scene.
    InputManager::isKeysEnabled = true;
}

void GUIManager2::ApplyIphoneX() const {
    iPhoneXBars->SetActive(true);
    for (const Ref<UiRect>& container : canvasContainers) {
        SetLeftRightTopBottom(container, ThisPlatform::kNotchMargin, ThisPlatform::kNotchMargin, 0, 0);
    }
}

// Keeps the root hidden until the loading bar reports that it has gone. `Show(false)` only asks it
// to go, hence the polling.
Routine GUIManager2::ActivateRoot() {
    rootContainer->SetActive(false);
    SceneLoadingBar::Show(true);
    co_await Wait::Seconds(kLoadingPollSeconds);
    SceneLoadingBar::Show(false);
    while (SceneLoadingBar::isShown) co_await Wait::Seconds(kLoadingPollSeconds);
    rootContainer->SetActive(true);
    ConfigManager::AttachUIAudio(rootContainer);
    TopBar::RefreshDiamondSale();
    // The carried notices come last, when the root is visible and no bar covers them.
    AccExpNotification::ShowCarried();
    CornerNotification::ShowCarried();
}
