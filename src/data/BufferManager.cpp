/*
 * Carries the game from the boot scene to the next one. OnCreate prepares the frame rate and the
 * boot watch, and OnStart goes on to Init only if the data have loaded. Init records the launch,
 * decides between tutorial fight and menus, runs the event and notification checks and loads the
 * scene. The choice travels in statics, toGame and GameManager::handedOver, which outlive this
 * scene.
 */
#include "data/BufferManager.h"

#include "arena/FirebaseMP.h"
#include "data/AnalyticManager.h"
#include "data/BootWatch.h"
#include "data/ConfigManager.h"
#include "data/HeroStats.h"
#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/InputField.h"
#include "host/Host.h"
#include "match/GameManager.h"
#include "menus/GUIManager2.h"
#include "menus/SceneLoadingBar.h"
#include "store/crossads/CrossAdsManager.h"

REGISTER_BEHAVIOUR(BufferManager);

namespace {

constexpr int kFrameRate = 50;
constexpr int kDevelopmentFrameRate = 120;
constexpr int kTutorialUpgradeLevel = 9;

void SeedLifetimeCounters() {
    // A counter at 0 is taken as not yet started and begins at the present balance. If that is 0
    // too, the next launch tries again.
    if (ConfigManager::GoldGained() == 0) ConfigManager::SetGoldGained(ConfigManager::GetCurrency(CurrencyType::gold));
    if (ConfigManager::DiamondGained() == 0) {
        ConfigManager::SetDiamondGained(ConfigManager::GetCurrency(CurrencyType::diamond));
    }
}

void RecordLaunch(DateTime now) {
    const Json& save = ConfigManager::DATA_GAMESAVE;
    // Fills in a missing stamp only. Init renews an existing one later, after the notification
    // check.
    if (save["lastLogin"].ToLong() < 1) ConfigManager::RecordLastLogin();
    // While the first-time flag stands, each launch moves this date forward.
    if (save["isFirstTime"].ToBool() || save["firstLaunch"].ToLong() == 0) save.Set("firstLaunch", now.Ticks());
    // A clock set back a day makes no new day of the launch.
    if (ConfigManager::GetSavedDate("lastAppLaunch").Date() < now.Date()) GUIManager2::isFirstDailyAppLaunch = true;
    // Has to follow the comparison above, which would otherwise find today's date and never see a
    // new day.
    ConfigManager::StampSavedTime("lastAppLaunch");
    ConfigManager::SaveGame();
}

void StartCrossPromotion() {
    const std::string& host = Host::Current().Settings().crossPromotionHost;
    CrossAdsManager::instance()->Preload(host + "/CrossAdsConfigAndroid_brawlvane.txt",
                                         host + "/CrossAdsConfigIOS_brawlvane.txt");
}

void SetUpTutorialFight() {
    // Returning here leaves toGame alone, so even a first launch can go to the menus.
    if (GameManager::debugDisableTut) return;
    const auto trained = [](const std::string& heroId) {
        return HeroStats::GetLinearHeroStats(heroId, GameType::Training, "", nullptr, 1, 0, kTutorialUpgradeLevel);
    };
    // Set together with handedOver: this flag makes Init load the match, and the other tells the
    // match who fights where.
    BufferManager::toGame = true;
    GameManager::handedOver = MatchSetUp{.mapId = ConfigManager::baseMapIds.front(),
                                         .char0stats = trained(ConfigManager::CONFIG_Game["tutorialHero"].ToString()),
                                         .char1stats = trained("GreenArrow")};
    Log::Info("IS FIRST TIME!");
}

}  // namespace

void BufferManager::Describe(Fields& fields) {
    OPTIONAL_FIELDS(_debugTracking, testContainer, ifServerId);
    OPTIONAL_FIELDS(isDailyRefresh, skipAPTut, skipGUITut, isReset, _useVersusCooldown, startHeroId);
    ACTIONS(OnSelectServer);
}

void BufferManager::OnCreate() {
    instance_ = this;
    Host::Current().SetFrameRate(ConfigManager::isOnEditor ? kDevelopmentFrameRate : kFrameRate);
    // Copied to a static so that AnalyticManager can read it without this object.
    debugTracking = _debugTracking;
    loaded = true;
    // Clears any earlier failure, so it must run before OnStart, which may report one.
    BootWatch::Begin();
}

void BufferManager::OnStart() {
    // No rule may touch the save before the load has succeeded, so the boot ends here with the
    // reason.
    if (!ConfigManager::LOADED_ALL) return BootWatch::Fail(ConfigManager::loadFailure);
    SceneLoadingBar::Show(true);
    // The exchange switches the setting off, so one object forces the refresh only once.
    if (ConfigManager::isOnEditor && std::exchange(isDailyRefresh, false)) ConfigManager::DailyRefresh(true);
    FirebaseMP::instance()->InitDatabase();
    // A VIP level that is still owed needs the catalogue, the quests and the online statistics to exist.
    ConfigManager::RefreshVIP();
    Init();
}

void BufferManager::Init() {
    SeedLifetimeCounters();
    ConfigManager::ReportPlayerProperties();
    ConfigManager::arenaEnabled = false;
    RecordLaunch(FirebaseMP::GetServerTime());
    ConfigManager::ReportAppEvent("App_Launching");
    StartCrossPromotion();

    const Json isFirstTime = ConfigManager::DATA_GAMESAVE["isFirstTime"];
    if (isFirstTime.ToBool() && !(ConfigManager::isOnEditor && skipAPTut)) SetUpTutorialFight();
    Log::Info("AAA3 IS FIRST TIME: " + isFirstTime.ToString());
    if (ConfigManager::isOnEditor) ApplyDevelopmentSwitches();

    ConfigManager::FixEvent_ftx2();
    ConfigManager::CheckGameEvents();
    ConfigManager::CheckPushNotifications();
    // Comes after the notification check, which judges how long the player was away; an earlier
    // stamp would make that time nearly zero.
    ConfigManager::RecordLastLogin();
    // Reading toGame also resets it, so a later visit to the boot scene does not repeat the fight
    // by itself.
    Scenes::Load(std::exchange(toGame, false) ? "Main Ingame" : "MainGUI");
}

void BufferManager::ApplyDevelopmentSwitches() const {
    if (skipAPTut) ConfigManager::DATA_GAMESAVE["tutorial"]["Level1"].Set("isDone", true);
    if (skipGUITut) ConfigManager::DATA_GAMESAVE.Set("skippedTutorialGUI", true);
    useVersusCooldown = _useVersusCooldown;
    // Wipes nothing: isReset only allows the hero named in startHeroId to be unlocked.
    if (isReset && !startHeroId.empty()) ConfigManager::UnlockHero(startHeroId);
}

void BufferManager::OnSelectServer() {
    if (ifServerId->GetText().empty()) ifServerId->SetText(FirebaseMP::serverId);
    FirebaseMP::instance()->InitDatabase();
    // Stored without the beta prefix and flushed at once.
    ConfigManager::SetStoreString("serverId", FirebaseMP::serverId, true, true);
    testContainer->SetActive(false);
    Init();
}
