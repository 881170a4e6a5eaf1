/*
 * Runs the home screen from activation onwards. OnActivate only restarts tweens and arms flags and
 * timers; the next OnFrame uses up the flag and calls Arrive, which refreshes badges, moves the
 * tutorial on, may leave for the mode played last and then makes offers. Later frames follow the
 * tilt, keep the video reward current and, while this form is uncovered, prepare the screens that
 * the buttons lead to. GameManager, ConfigManager and FormLanding carry the last match's mode,
 * sale request and planet between these steps, so their order matters.
 */
#include "arena/FirebaseMP.h"
#include "arena/screens/FormFightArena.h"
#include "data/AnalyticManager.h"
#include "data/BvRemoteConfig.h"
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "galaxy/FormLanding.h"
#include "galaxy/versus/FormVersus2.h"
#include "host/Host.h"
#include "match/GameManager.h"
#include "menus/GUIManager2.h"
#include "menus/SceneLoadingBar.h"
#include "menus/TopBar.h"
#include "menus/home/FromMainMenu.h"
#include "menus/popups/PopUpWarning.h"
#include "menus/popups/PopUpYesNo.h"
#include "menus/tutorial/TutorialManagerGUI.h"
#include "progression/cubes/FormCube.h"
#include "store/PopUpStarterPack.h"

REGISTER_BEHAVIOUR(FromMainMenu);

namespace {

/// How far each layer moves for a tilt of 1 g.
constexpr Vec2 kFarLayerSway{150, 30};
constexpr Vec2 kNearLayerSway{50, 10};
constexpr float kSwaySpeed = 8;
constexpr float kFirstLevelRefresh = 0.2f;
constexpr float kLevelRefreshInterval = 3;
/// After the home screen's own pictures have come in.
constexpr float kFirstReadAheadSeconds = 1;
/// Well within the time after which a copy that nothing draws is let go.
constexpr float kReadAheadAgainSeconds = 30;

// Covers a share of the remaining way on each frame, about 13% at 60 frames a second (8 / 60), so
// the layer eases in and slows near its goal. A tilt of 0.5 along x puts the far layer's goal at
// 75 and the near one's at 25, which gives the depth. Once near the goal, the position is no
// longer written.
void Sway(const Ref<SceneObject>& layer, Vec2 reach) {
    const Vec3 goal = WithZ(reach * Flat(Input::Tilt()));
    if (Near(layer->LocalPosition(), goal)) return;
    layer->SetLocalPosition(Lerp(layer->LocalPosition(), goal, kSwaySpeed * Time::Delta()));
}

bool ReturnToPlanet() {
    const std::string systemId = ConfigManager::DATA_GAMESAVE["currentStarSystem"].ToString();
    const std::string planetId = ConfigManager::DATA_GAMESAVE["currentPlanet"].ToString();
    const int system = ConfigManager::GetStarIndexById(systemId);
    // An unknown system makes the planet -1 without a lookup. Both indices are stored even on
    // failure, so sttPlanet may be -1 afterwards, and OfferSaleAfterMatch reads it.
    const int planet = system < 0 ? -1 : ConfigManager::GetPlanetIndexById(systemId, planetId);
    FormLanding::sttChapter = system;
    FormLanding::sttPlanet = planet;
    if (planet < 0) return false;
    FormBase2::ChangeForm(FormLanding::instance());
    return true;
}

/// The sale that the last scoreboard asked for. After a lord's fight it goes back into the queue.
void OfferSaleAfterMatch() {
    if (!GameManager::showSalePopUp) return;
    if (FormLanding::sttPlanet == 0) {
        ConfigManager::curPopUpSaleQueue.insert(0, "p");
        return;
    }
    // A match of another mode shows no sale, yet its request is used up below.
    const GameType played = ConfigManager::gameTypeJustPlay;
    if (played == GameType::Galaxy) PopUpStarterPack::TryShow(IAP_PopUp_Location::endGameGalaxy);
    if (played == GameType::Versus) PopUpStarterPack::TryShow(IAP_PopUp_Location::endGameVersus);
    GameManager::showSalePopUp = false;
}

void OfferSale() {
    if (PopUpStarterPack::instance()->isAlreadyShown) return;
    // The flag is cleared even if TryShow then declines, so the daily sale gets one attempt. When
    // it does show, the scoreboard's request is left pending.
    const bool isFirstOfDay = std::exchange(GUIManager2::isFirstDailyAppLaunch, false);
    if (isFirstOfDay && PopUpStarterPack::TryShow(IAP_PopUp_Location::dailyAppLaunch)) return;
    OfferSaleAfterMatch();
    // Training matches no mode in ReturnToLastPlayingMode. The reset has to wait until Init has
    // chosen the screen and the sale above has read the mode.
    ConfigManager::gameTypeJustPlay = GameType::Training;
}

}  // namespace

void FromMainMenu::Describe(Fields& fields) {
    FormBase2::Describe(fields);
    REQUIRED_FIELDS(container, btnOffer, bgEmblemHContainer, bgHeroHContainer, btnVideoReward, txtVideoRewardTime);
    REQUIRED_FIELDS(icon_AttentionQuest, icon_AttentionDailyReward, icon_AttentionVideoGift, icon_AttentionStore,
                    icon_AttentionCube, icon_AttentionHero, icon_AttentionInventory);
    REQUIRED_FIELDS(listTweenAlpha, listTweenPosition, tweenScale, introTweens);
    ACTIONS(OpenFormFight, OpenFormCube, OpenFormHero, OpenPopUpQuest, OpenPopUpDailyReward, OpenPopUpTopPlayer,
            OpenPopUpStore, OpenPopUpInventory, OpenPopUpVideoGift, OnClickGiftCode, OnClickOffer, Pivacy, MoreGame,
            ShowAD, CheckOffer);
}

void FromMainMenu::OnActivate() {
    Utils::PlayTweens(listTweenAlpha, true, true, false);
    Utils::PlayTweens(listTweenPosition, true, true, false);
    tweenScale->Restart();
    if (!GUIManager2::isFirstLoad)
        FormCube::instance()->isBackFormPlanet = FormCube::instance()->isBackFormArena = false;
    isOnEnableDelayed = true;
    readAheadIn_ = kFirstReadAheadSeconds;
    hasReadAhead_ = isBuiltAhead_ = false;
    Run(LoadLevelAccount());
}

void FromMainMenu::OnFrame() {
    // The exchange clears the flag before the call, so one activation gives one arrival.
    if (std::exchange(isOnEnableDelayed, false)) Arrive();
    FollowTilt();
    RefreshVideoReward();
    // The timer also runs under the loading bar or another form. If it expires there, the reading
    // starts on the first frame on which this form is uncovered.
    readAheadIn_ -= Time::RealDelta();
    if (SceneLoadingBar::isShown || GUIManager2::formCurrent != this) return;
    if (readAheadIn_ <= 0) {
        readAheadIn_ = kReadAheadAgainSeconds;
        ReadDestinationsAhead();
        // Building starts on the next frame at the earliest, because the branches exclude each
        // other; asking for pictures and building a piece never share a frame.
        hasReadAhead_ = true;
    } else if (hasReadAhead_ && !isBuiltAhead_) {
        isBuiltAhead_ = !BuildDestinationsAhead();
    }
}

void FromMainMenu::Open() {
    FormBase2::Open();
    container->SetActive(true);
}

void FromMainMenu::OnBackKey() {
    PopUpYesNo::instance()->Show("退出游戏", "你想要退出游戏吗？", 0, [](bool yes) {
        if (yes) Host::Current().Quit();
    });
}

void FromMainMenu::Arrive() {
    // The welcome, the sale, the comeback gift and the daily reward each wait for the one before to be closed.
    const GUIManager2::TakingTurns oneAtATime;
    FirebaseMP::ClearRankType();
    AnalyticManager::SetScreen(ScreenName::MainMenu);
    // Comes first so that the daily and monthly resets are in the save before the offers look at
    // it.
    CheckAttention();
    const Ref<TutorialManagerGUI> tutorial = TutorialManagerGUI::instance();
    tutorial->TryShowNextTut();
    tutorial->HandleEvent(TutEventConGUI::Open_HomeScreen);
    if (tutorial->currentTutId.empty()) ConfigManager::TryCompensate();
    // Has to follow the tutorial calls, since it checks which action the tutorial is listening
    // for, and precede MakeOffers, which reads the planet and mode that the return works with. The
    // offers are made even if Init has already changed the form.
    Init();
    if (!tutorial->isOn()) MakeOffers();
    if (ConfigManager::isOnEditor && BvRemoteConfig::instance()) BvRemoteConfig::DisplayData();
}

void FromMainMenu::Init() {
    // Marked as done before the tutorial check below, so a return or welcome skipped for the
    // tutorial is not tried again by this instance.
    if (std::exchange(isInitiated, true)) return;
    PlayAnimIntro();
    if (TutorialManagerGUI::instance()->listeningTutAction != TutorialActionGUI::None) return;
    // Training forces nothing, which leaves the choice to gameTypeJustPlay.
    ReturnToLastPlayingMode(GameType::Training);
    // The welcome belongs to the home screen and is passed over when the return has just left it.
    if (IsActive()) Welcome();
    GameManager::justDisconnected = false;
}

void FromMainMenu::PlayAnimIntro() const { Utils::PlayTweens(introTweens, true, true, true); }

// The forced type is added to the last mode rather than replacing it, and galaxy is tested first:
// forcing Versus after a galaxy match still leads to the planet. If that planet is unknown, the
// answer is false and no other mode is tried.
bool FromMainMenu::ReturnToLastPlayingMode(GameType forcedType) {
    const auto isWanted = [&](GameType mode) { return forcedType == mode || ConfigManager::gameTypeJustPlay == mode; };
    if (isWanted(GameType::Galaxy)) return ReturnToPlanet();
    if (isWanted(GameType::Versus)) {
        ChangeForm(FormVersus2::instance());
        return true;
    }
    if (!isWanted(GameType::Arena)) return false;
    ChangeForm(FormFightArena::instance());
    FormFightArena::OpenFormArena(static_cast<int>(FirebaseMP::selectedRankType));
    return true;
}

void FromMainMenu::Welcome() {
    if (ConfigManager::DATA_GAMESAVE.ContainsKey("displayedWelcome21")) return;
    ConfigManager::DATA_GAMESAVE.Set("displayedWelcome21", true);
    const bool hasOlderSave = ConfigManager::HasStoreKey("GameSave", true);
    const char* text =
        hasOlderSave ? "你现在已经赢得了这个头衔 '<color=cyan>老手</color>'.\n教程结束后，你的资源和英雄将被恢复。"
                     : "你现在已经赢得了这个头衔 '<color=cyan>新人</color>'.";
    PopUpWarning::instance()->Show("欢迎来到Brawlvane", text, PopUpWarning::kNewsBlockSeconds);
    // Stores the flag at once, so that a player who quits now is not welcomed again.
    ConfigManager::SaveGame();
}

void FromMainMenu::MakeOffers() {
    OfferSale();
    // A comeback gift takes the place of the daily reward for this arrival, as the second check is
    // not even made.
    if (!ConfigManager::RewardComeback() && CheckAttentionDailyQuest()) OpenPopUpDailyReward();
}

void FromMainMenu::FollowTilt() const {
    Sway(bgEmblemHContainer, kFarLayerSway);
    Sway(bgHeroHContainer, kNearLayerSway);
}

Routine FromMainMenu::LoadLevelAccount() {
    co_await Wait::Seconds(kFirstLevelRefresh);
    for (;;) {
        TopBar::instance()->LoadLevelAccount();
        co_await Wait::Seconds(kLevelRefreshInterval);
    }
}
