/*
 * Brings the match object up, clears the state of a new match and saves on the way out. OnCreate
 * claims the single instance and takes the handed-over set-up; OnStart then resets the scores and
 * rewards and starts the delay after which the frame update begins the first round. OnDeactivate
 * writes health back, but only for the object that holds the instance. The hit zone borders and
 * the routing of keys are handled here too.
 */
#include "data/BufferManager.h"
#include "data/ConfigManager.h"
#include "data/helpers/SceneHelpers.h"
#include "engine/Engine.h"
#include "engine/animation/TweenAlpha.h"
#include "engine/animation/TweenScale.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "fighter/BaseCharacter.h"
#include "match/GameManager.h"
#include "match/debug/IngameDebugManager.h"
#include "match/hud/CharHud.h"
#include "match/pause/IngameGUIManager.h"
#include "match/results/ScoreBoard.h"
#include "match/utility/ThisPlatform.h"
#include "menus/SceneLoadingBar.h"
#include "menus/popups/PopUpMisc.h"
#include "store/AdmobManager.h"

namespace {

constexpr float kScoreBoardTestDelay = 1;

/// Moves the two borders by these shares of the band between them.
void ShiftHitZones(float lower, float upper) {
    // Both borders are computed from the original values, so repeated calls replace each other and
    // do not add up. Shares of -0.1 and 0.1 widen the middle band to 1.2 spans; 0.1 and 0.05 raise
    // both borders and leave it 0.95.
    constexpr float kSpan = GameManager::oriHitZoneLevel1 - GameManager::oriHitZoneLevel0;
    GameManager::hitZoneLevel0 = GameManager::oriHitZoneLevel0 + lower * kSpan;
    GameManager::hitZoneLevel1 = GameManager::oriHitZoneLevel1 + upper * kSpan;
}

}  // namespace

// Without a match this returns an empty set-up that lives as long as the program, so callers need
// no check. With a match the reference points into it and must not be kept after the match is
// gone.
const MatchSetUp& GameManager::SetUp() {
    static const MatchSetUp kNoMatch;
    const Ref<GameManager> match = instance();
    return match ? match->setUp : kNoMatch;
}

void GameManager::OnCreate() {
    FitToScreen();
    // Without the loaded data the match cannot run, so the Buffer scene is opened with toGame set.
    // Returning before instance_ is assigned also keeps OnDeactivate from saving anything for this
    // object.
    if (!BufferManager::loaded) {
        debugDisableTut = true;
        BufferManager::toGame = true;
        Scenes::Load("Buffer");
        return SetEnabled(false);
    }
    // A second match object removes itself and leaves the first one in charge.
    if (instance()) return Object()->DestroyNow();
    instance_ = this;
    // The match keeps its own copy, and the next match waits for a set-up of its own.
    setUp = std::exchange(handedOver, std::nullopt).value_or(MatchSetUp());

    SceneLoadingBar::Show(true);
    cgAllHud->alpha = 0;
    cgAllHud->blocksTouches = false;
    PrepareBench();
    // One round wins a match, so there are no marks to fill.
    for (const Ref<CharHud>& hud : {charHudLeft, charHudRight}) {
        for (const auto& socket : hud->scoreMarksBG) socket->SetActive(false);
    }
    twnAlpha_combo = txtCombo->Get<TweenAlpha>();
    twnScale_combo = txtCombo->Get<TweenScale>();
    txtCombo->SetText("");

    BaseCharacter::myLastSelectedSkillSlot = 0;
    isGameStarted = false;
    justDefeatedSystemBoss1st = false;
}

void GameManager::FitToScreen() {
    if (!ThisPlatform::IsIphoneX && !(ConfigManager::isOnEditor && isTestIphoneX)) return;
    for (const Ref<UiRect>& container : canvasContainers) {
        SetLeftRightTopBottom(container, ThisPlatform::kNotchMargin, ThisPlatform::kNotchMargin, 0, 0);
    }
}

void GameManager::OnStart() {
    // In this mode just the score board test runs: neither NewGame nor the start delay is reached.
    if (isDebug) {
        Time::SetScale(1);
        Run(TestSB(kScoreBoardTestDelay));
        return;
    }
    debugManager->Init();
    ConfigManager::AttachUIAudio(canvasGUI);
    // OnFrame counts this down and calls StartGame when it expires.
    currentDelayTimeStartGame = delayTimeStartGame;
    NewGame();
    scoreBoard->SetActive(false);

    const Ref<IngameGUIManager> gui = IngameGUIManager::instance();
    // The saved gap is put on the slider silently, and the handler is then called once by hand to
    // apply it.
    gui->sliderAnalogRightGap->SetValueSilently(ConfigManager::DATA_GAMESAVE["controlGap"].ToFloat());
    gui->OnSliderAnalogRightGapChange(gui->sliderAnalogRightGap->Value());
}

void GameManager::NewGame() {
    isFirstTimeWinSystemBoss = justDisconnected = isOnTutorialStage = false;
    score = 0;
    maxCombo = 0;
    // -1 means that nobody has won yet; 0 and 1 are the sides.
    gameWinner = -1;
    gameNumber = 0;
    SetChar0Score(0);
    SetChar1Score(0);
    emblemId0.clear();
    emblemId1.clear();
    rewardGold = rewardRep = rewardExp = 0;
    rewardFragDestiny = rewardGlory = emblemDupGold = 0;
    rewardItems = Json::Object();
    selectedTeam0Index = selectedTeam1Index = 0;
    matchStartTime = Time::Now();
    // Each Galaxy match starts with its node marked as not beaten.
    if (setUp.gameType == GameType::Galaxy) ConfigManager::DATA_GAMESAVE.Set("currentNodeDefeated", false);
    if (!ConfigManager::isOnEditor && admobEnabled()) {
        AdmobManager::instance()->NewInterstitial();
        AdmobManager::instance()->RequestInterstitial();
    }
}

void GameManager::OnDeactivate() {
    // A duplicate, or an object that left for the Buffer scene, must not touch the save.
    if (instance() != this) return;
    if (setUp.gameType == GameType::Galaxy) ConfigManager::RemoveBoosters();
    // There is no fighter until the first set-up.
    if (char0) WriteBackHealth();
    ConfigManager::SaveGame();
}

void GameManager::WriteBackHealth() {
    // Galaxy health is stored by the hero's place in the team. Once the team's health has been
    // reset, writing the old value would undo that.
    if (setUp.gameType == GameType::Galaxy && !isTeamHealthReset) {
        ConfigManager::DATA_GAMESAVE["teamHealth"].Set(setUp.teamHeroIndex, GalaxyHealthLeft());
    }
    // No save is asked for here, because OnDeactivate saves right afterwards.
    SaveHealthArena(false);
}

void GameManager::AddChar(Ref<BaseCharacter> chr) {
    // Adding a fighter twice has no effect, so one removal is enough to take it off the list.
    if (!Contains(allChars, chr)) allChars.push_back(std::move(chr));
}

void GameManager::RemoveChar(Ref<BaseCharacter> chr) { RemoveFirst(allChars, chr); }

void GameManager::EnlargeZone0() { ShiftHitZones(0.1f, 0.05f); }

void GameManager::EnlargeZone1() { ShiftHitZones(-0.1f, 0.1f); }

void GameManager::EnlargeZone2() { ShiftHitZones(-0.05f, -0.1f); }

bool GameManager::ProcessKey(Key key) {
    // While the match is quitting no key is handled. Otherwise Escape works for everyone, and the
    // other keys reach the debug commands for debug users alone.
    if (IngameGUIManager::instance()->isQuitting) return false;
    if (key != Key::Escape) return IsDebugUser() && ProcessDebugKey(key);
    ProcessBackKey();
    return true;
}

void GameManager::ProcessBackKey() {
    const Ref<IngameGUIManager> gui = IngameGUIManager::instance();
    // The order decides what the back key closes: a blocked screen or an unstarted round refuses
    // with a toast, then the score board continues, then an open pop-up is answered with no, and
    // only then does the pause menu toggle.
    if (!isGameStarted || gui->inputBlocker->IsActive()) {
        ConfigManager::ShowToast("不能返回");
    } else if (scoreBoard->IsActiveSelf()) {
        scoreBoard->OnClickContinue();
    } else if (gui->popUpMisc->IsActive()) {
        gui->popUpMisc->OnClickNo();
    } else {
        OnPauseClicked();
    }
}
