/*
 * Offers three ways into a fight and decides for each button whether to open a form, show a
 * warning or ask for a login. On activation the lock objects are set from the configuration, and
 * the versus and arena buttons later read those objects instead of asking the configuration again.
 * The galaxy button reads no lock: it works on the save, which must name a current planet before
 * FromMainMenu can lead to it.
 */
#include "menus/home/FormFight.h"

#include "arena/FirebaseMP.h"
#include "arena/popups/PopUpLoginFB.h"
#include "arena/screens/FormFightArena.h"
#include "data/AnalyticManager.h"
#include "data/AndroidBridge.h"
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"
#include "galaxy/planets/FormPlanet.h"
#include "galaxy/systems/FormChapter.h"
#include "galaxy/versus/FormVersus2.h"
#include "menus/home/FromMainMenu.h"
#include "menus/popups/PopUpWarning.h"
#include "menus/tutorial/TutorialManagerGUI.h"

REGISTER_BEHAVIOUR(FormFight);

namespace {

constexpr int kArenaLock = 0, kVersusLock = 2;
constexpr const char* kFirstSystem = "TERRA";
constexpr const char* kFirstPlanet = "TERRA II";
constexpr const char* kStartNode = "Landing Zone";

// Json is a handle, so these writes land in the game's own save. ReturnToLastPlayingMode looks the
// planet up by these names, so they must be set before it runs.
void LandOnFirstPlanet(const Json& save) {
    save.Set("currentStarSystem", kFirstSystem);
    save.Set("currentPlanet", kFirstPlanet);
    save.Set("playerLocation", kStartNode);
    save.Set("currentNodeId", kStartNode);
}

void OpenFirstSystem() {
    FormChapter::idChapterSelect = 0;
    FormBase2::ChangeForm(FormPlanet::instance());
}

}  // namespace

void FormFight::Describe(Fields& fields) {
    FormBase2::Describe(fields);
    REQUIRED_FIELDS(btnArena, lockArenaPerma, lockArenaNormal, locks, listTweenAlpha, listTweenPosition);
    ACTIONS(OpenFormGalaxy2, OpenFormVersus, OpenFormArena2);
}

void FormFight::OnActivate() {
    AnalyticManager::SetScreen(ScreenName::FightModes);
    TutorialManagerGUI::OnFinishAction(TutorialActionGUI::OpenFightScreen);
    TutorialManagerGUI::OnFinishAction(TutorialActionGUI::OpenFightScreen_Boss);
    TutorialManagerGUI::OnFinishAction(TutorialActionGUI::OpenFightScreen_2ndSystem);
    ShowLocks();
    Utils::PlayTweens(listTweenAlpha, true, true, false);
    Utils::PlayTweens(listTweenPosition, true, true, false);
    TutorialManagerGUI::instance()->HandleEvent(TutEventConGUI::Open_FightScreen);
}

// A developer session hides the versus and arena locks whatever the player has unlocked, but
// arenaEnabled still decides whether the arena button can be pressed.
void FormFight::ShowLocks() const {
    btnArena->interactable = ConfigManager::arenaEnabled;
    lockArenaNormal->SetActive(ConfigManager::arenaEnabled);
    lockArenaPerma->SetActive(!ConfigManager::arenaEnabled);
    const bool isDeveloper = ConfigManager::isLoggedInDebug || ConfigManager::isOnEditor;
    At(locks, kVersusLock)->SetActive(!isDeveloper && !ConfigManager::isVersusUnlocked());
    At(locks, kArenaLock)->SetActive(!isDeveloper && !ConfigManager::isArenaUnlocked());
}

void FormFight::OpenFormGalaxy2() {
    AndroidBridge::ShowAd();
    AnalyticManager::instance()->ReportEvent("PLAY_GALAXY");
    const Json save = ConfigManager::DATA_GAMESAVE;
    // An empty name means that there is no run to resume. With at least one boss kill on the first
    // planet the player goes to FormPlanet with chapter 0; with none, the run is placed on that
    // planet and resumed like any other.
    if (save["currentPlanet"].ToString().empty()) {
        if (ConfigManager::GetPlanetData(kFirstSystem, kFirstPlanet)["bossKills"].ToInt() > 0) return OpenFirstSystem();
        LandOnFirstPlanet(save);
    }
    FromMainMenu::ReturnToLastPlayingMode(GameType::Galaxy);
}

void FormFight::OpenFormVersus() const {
    AndroidBridge::ShowAd();
    // The lock's own active flag is the answer worked out at activation, so something unlocked
    // since then counts only after the screen is activated again.
    if (At(locks, kVersusLock)->IsActiveSelf())
        return PopUpWarning::instance()->Show("锁", "降落在地球上 \"火人 III\" 去解锁.");
    AnalyticManager::instance()->ReportEvent("PLAY_VERSUS");
    ChangeForm(FormVersus2::instance());
}

void FormFight::OpenFormArena2() const {
    AndroidBridge::ShowAd();
    if (At(locks, kArenaLock)->IsActiveSelf())
        return PopUpWarning::instance()->Show("锁", "降落在地球上 \"火人 I\" 去解锁");
    // Being offline ends the tap before the event is reported, while a player who still has to log
    // in is counted.
    if (!ConfigManager::hasInternet()) return;
    AnalyticManager::instance()->ReportEvent("PLAY_ARENA");
    if (FirebaseMP::myUser) return ChangeForm(FormFightArena::instance());
    PopUpLoginFB::instance()->Open();
}
