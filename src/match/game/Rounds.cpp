/*
 * Drives a round from its countdown to its verdict. OnFrame advances the timers: the warm-up count
 * hands over to the fight, the round timer or a defeat leads to SetWin, and SetWin starts the end
 * delay after which ValidateScore judges the score. isGameStarted, isBothAlive and hasRoundWinner
 * mark the stage of the round and guard against events that come too early or twice. Slow motion
 * and the loss of focus or network are handled alongside.
 */
#include "data/ConfigManager.h"
#include "data/Utils.h"
#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/audio/SoundSource.h"
#include "engine/collision/BoxCollider.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "fighter/BaseCharacter.h"
#include "fighter/controls/CharController.h"
#include "host/Host.h"
#include "match/GameManager.h"
#include "match/audio/AudioManager.h"
#include "match/camera/CameraFollow.h"
#include "match/effects/Emblem.h"
#include "match/hud/CharHud.h"
#include "match/pause/IngameGUIManager.h"
#include "match/results/PopUpReviveAP.h"
#include "match/results/ScoreBoard.h"
#include "match/tutorial/TutorialManager.h"
#include "skills/ai/AIController.h"

namespace {

/// The pauses before the count and after it.
constexpr float kWarmUpLeadIn = 0.5f, kWarmUpLeadOut = 0.3f;
constexpr float kMusicVolume = 0.5f, kMusicFadeSeconds = 0.5f;
/// Time scale regained in a real second.
constexpr float kSlowMotionRecovery = 5;
constexpr float kEndTimeScale = 0.1f, kEndSlowSeconds = 0.7f * GameManager::gameEndDelay;
constexpr float kVerdictVolume = 0.6f, kVerdictDelay = 0.25f;
constexpr float kScoreShakeDelay = 0.45f, kScoreShakePower = 0.35f, kScoreShakeSeconds = 0.15f;
constexpr float kConnectionCheckSeconds = 1;

void ShowScore(const CharHud& hud, int score) {
    // Marks below the score light up: a score of 1 lights the first and darkens the rest.
    for (int i = 0; i < Count(hud.scoreMarks); ++i) At(hud.scoreMarks, i)->SetActive(i < score);
}

void Replay(const std::vector<Ref<Tween>>& tweens) { Utils::PlayTweens(tweens, true, true, true); }

}  // namespace

void GameManager::OnFrame() {
    if (isDebug) {
        if (Input::PointerPressed()) Run(TestSB(0));
        return;
    }
    // Whatever ended now would carry its slow motion into the menus.
    if (IngameGUIManager::instance()->isQuitting) return;
    // Taken before RecoverFromSlowMotion changes the time scale, so the delays below share one
    // step.
    const float dt = Time::Delta();
    RunSwitchDelays();
    RecoverFromSlowMotion();
    if (currentGameEndDelay.Expires(dt)) ValidateScore();
    if (currentDelayTimeStartGame.Expires(dt)) StartGame();
    RunWarmUpCount();
    if (isGameStarted) TrackPointer();
    // A decided round stops the clock, so a time-out cannot follow a knockout.
    if (isGameStarted && isBothAlive && canTimeout) RunRoundTimer();
    MovePlayerMark();
    if (comboTime.Expires(dt)) ShowCombo(0);
    CoolBenchedSkills();
}

Routine GameManager::DelayWarmUp() {
    AudioManager::Play(At(acWarmUps, 0));
    co_await Wait::Seconds(kWarmUpLeadIn);
    warmUpContainer->SetActive(true);
    currentWarmUpTime = warmUpTime;
    // The first number is shown by hand, because RunWarmUpCount shows a number only when it drops.
    ShowWarmUpCount(CeilToInt(warmUpTime));
}

void GameManager::RunWarmUpCount() {
    if (!currentWarmUpTime.IsRunning()) return;
    // Rounding up before and after the step finds the frame in which the number changes: from 2.01
    // to 1.99 the text goes from 3 to 2.
    const int shown = CeilToInt(currentWarmUpTime);
    currentWarmUpTime.Expires(Time::Delta());
    if (!currentWarmUpTime.IsRunning()) {
        // Zero is not shown. The finish starts once, since a stopped count returns at the top from
        // then on.
        Run(DelayWarmUpFinish());
    } else if (const int count = CeilToInt(currentWarmUpTime); count < shown) {
        ShowWarmUpCount(count);
    }
}

void GameManager::ShowWarmUpCount(int count) {
    txtWarmUpTime->SetText(ToText(count));
    Replay(txtWarmUpTime->Object()->GetAll<Tween>());
}

Routine GameManager::DelayWarmUpFinish() {
    co_await Wait::Seconds(kWarmUpLeadOut);
    Replay(imgFight->GetAllInChildren<Tween>());
    if (isTutorial) InitTut();
    isGameStarted = true;
    // With auto-play on, the controls stay off when the fight starts.
    charCtrl->SetEnabled(!isAuto);

    const bool isBossFight = setUp.gameType == GameType::Galaxy && (setUp.isPlanetBoss || setUp.isSystemBoss);
    asBgm->Stop();
    // The pick uses Random::Cosmetic, apart from the Random::Game draws that decide emblem drops.
    asBgm->clip = Random::Cosmetic().Pick(isBossFight || IsWatchMode() ? bgms_boss : bgms_normal);
    asBgm->volume = kMusicVolume;
    asBgm->Play();
}

void GameManager::OnWarmUpComplete() { warmUpContainer->SetActive(false); }

bool GameManager::IsWarmUpShown() const { return warmUpContainer->IsActiveSelf(); }

void GameManager::ClearCallToFight() {
    // Before the start the container still shows the count and must stay.
    if (isGameStarted) OnWarmUpComplete();
}

void GameManager::PlaySlowMotionEffect(float timeScale, float duration) {
    Time::SetScale(timeScale);
    // The duration is counted in real seconds, so a slower scale does not lengthen it.
    slomoDur = duration;
}

void GameManager::RecoverFromSlowMotion() {
    if (slomoDur > 0) {
        slomoDur -= Time::RealDelta();
        return;
    }
    // A running tutorial holds its slow motion unless its duration is -1.
    const bool isHeldByTutorial = tutMan->isOn && tutMan->currentSlomoDuration != -1;
    // The isPaused test matters: without it the scale of 0 would creep back up behind the pause
    // menu.
    if (isPaused || isSloMoRecoverPrevented || isHeldByTutorial || Time::Scale() >= 1) return;
    // From 0.1 back to 1 takes 0.9 / 5, or 0.18 real seconds.
    Time::SetScale(std::min(Time::Scale() + kSlowMotionRecovery * Time::RealDelta(), 1.0f));
}

void GameManager::SetRemainingGameTime(float value) {
    _remainingGameTime = value;
    // Time is rounded up and padded, so 8.2 seconds show as 09. A length of -1, or a round that
    // cannot time out, shows the endless sign.
    textTimer->SetText(value > -1 && canTimeout ? Format("{:02}", CeilToInt(value)) : "∞");
}

void GameManager::RunRoundTimer() {
    if (_remainingGameTime.IsRunning()) {
        SetRemainingGameTime(_remainingGameTime - Time::Delta());
    } else if (_remainingGameTime.IsDue()) {
        // Stopped first, so that the time-out is handled once.
        _remainingGameTime.Stop();
        HandleTimeOut();
    }
}

void GameManager::HandleTimeOut() {
    textTimer->SetText("00");
    // Shares are compared and not raw health, so fighters with different maximums are judged
    // fairly. Equal shares give no winner and no point.
    const float lead = char0->HealthShare() - char1->HealthShare();
    SetWin(lead > 0 ? char0 : lead < 0 ? char1 : nullptr);
    Replay(twnTight);
}

void GameManager::SetChar0Score(int value) { ShowScore(*charHudLeft, _char0Score = value); }

void GameManager::SetChar1Score(int value) { ShowScore(*charHudRight, _char1Score = value); }

void GameManager::SetWin(Ref<BaseCharacter> bc) {
    // The first winner stands, and a later defeat in the same round is ignored. A draw does not
    // set the flag, which only AwardRound does.
    if (hasRoundWinner) return;
    if (popUpRevive->IsActiveSelf()) popUpRevive->Close();
    // The point must be counted before EndGame, which reads the score to decide on the emblem.
    if (bc) AwardRound(bc);
    PlaySlowMotionEffect(kEndTimeScale, kEndSlowSeconds);
    isBothAlive = false;
    EndGame();
}

void GameManager::AwardRound(const Ref<BaseCharacter>& winner) {
    hasRoundWinner = true;
    // Neither fighter can be hurt once the round is decided, so the winner cannot fall during the
    // end delay.
    for (const Ref<BaseCharacter>& fighter : {winner, winner->bcEnemy}) {
        fighter->isImmortal = true;
        fighter->hitBox->SetEnabled(false);
        fighter->skillsCooldown.reset();
    }
    const bool isDefeat = winner->teamId == 1;
    if (isDefeat) {
        SetChar1Score(_char1Score + 1);
    } else {
        SetChar0Score(_char0Score + 1);
    }
    AudioManager::Play(isDefeat ? acDefeated : acVictory, false, Vec3(0), kVerdictVolume, kVerdictDelay,
                       AudioManager::instance()->mixerGroupSFX_Voice);
    After(kScoreShakeDelay, [] { CameraFollow::instance()->ShakeCamera(kScoreShakePower, kScoreShakeSeconds); });
}

void GameManager::EndGame() {
    // OnFrame counts this down and then calls ValidateScore.
    currentGameEndDelay = gameEndDelay;
    charCtrl->SetEnabled(false);
    charCtrl->isAnalogOffBtnDown = charCtrl->isAutoTrack = false;
    aiCtrl->SetActive(false);
    aiCtrl2->SetActive(false);
    char0->StopAllActions(false);
    char1->StopAllActions(false);
    AudioManager::FadeOut(asBgm, kMusicFadeSeconds);
    // The emblem is at stake only when its bearer has died and the match is won; a win on time
    // leaves it alone.
    if (char1->objEmblem && char1->isDead && _char0Score >= winScore) ClaimEnemyEmblem();
}

void GameManager::ClaimEnemyEmblem() {
    isDroppingEmblem = GetChanceDropEmblem();
    if (isDroppingEmblem) {
        char1->objEmblem->Capture();
    } else {
        char1->objEmblem->Explode();
    }
}

void GameManager::OnFocus(bool hasFocus) {
    if (ConfigManager::isOnEditor || IngameGUIManager::instance()->isQuitting) return;
    if (hasFocus) {
        // Reading the moment also clears it, so one absence is judged once.
        const float leftAt = std::exchange(disconnectedTime, -1);
        if (leftAt > 0 && Time::RealNow() - leftAt > maxDisconnectDur) SetDisconnected();
        return;
    }
    // An already paused match must be left out, because OnPauseClicked toggles and would resume
    // it.
    if (isPaused || scoreBoard->IsActiveSelf() || tutMan->isOn) return;
    if (setUp.gameType == GameType::Arena) {
        // Arena cannot be paused, so the absence is timed in real time and judged on return.
        disconnectedTime = Time::RealNow();
    } else if (isBothAlive) {
        OnPauseClicked();
    }
}

Routine GameManager::CheckInternetConnection() {
    while (Host::Current().IsNetworkReachable()) co_await Wait::Seconds(kConnectionCheckSeconds);
    SetDisconnected();
}

void GameManager::SetDisconnected() {
    // Only a live round can be lost by leaving; a decided one keeps its result.
    if (!isGameStarted || !isBothAlive) return;
    justDisconnected = true;
    // Counts as a defeat, as -1 does in ValidateScore.
    ReportArenaResult(-1);
    IngameGUIManager::instance()->Quit();
}
