/*
 * Picks the next lesson that is due and leads the match through its dialogs. TryShowNextTut sets
 * isOn, without which ShowTut starts nothing; ShowTut saves the gates, and Introduce waits for the
 * warm-up and the title. ShowDialog then closes the gates, opens those its action needs, and
 * speaks. A report of the awaited action, or the dialog box's callback, leads to OnDialogNext,
 * which shows the next dialog or ends the lesson in FinishTutorial. OnFrame runs the countdowns
 * that delay a step or hold the foe still.
 */
#include "match/tutorial/TutorialManager.h"

#include "data/AnalyticManager.h"
#include "data/ConfigManager.h"
#include "data/HeroStats.h"
#include "engine/Engine.h"
#include "engine/animation/TweenAlpha.h"
#include "engine/ui/UiGroup.h"
#include "fighter/BaseCharacter.h"
#include "fighter/controls/CharController.h"
#include "match/GameManager.h"
#include "match/pause/IngameGUIManager.h"
#include "match/tutorial/BoxedMask.h"
#include "match/tutorial/DialogBox.h"
#include "match/tutorial/HandTarget.h"
#include "match/tutorial/LessonStage.h"
#include "skills/ai/AIController.h"

REGISTER_BEHAVIOUR(TutorialManager);

namespace {

constexpr const char* kFirstLaunchLesson = "Level1";
constexpr const char* kBeamLesson = "Level2";
constexpr int kBeamSlot = 1;

// A lesson is due once all it requires is done and it is not. The beam lesson, if it has a
// trigger, also waits until the hero in use has unlocked the skill in slot 1.
bool IsDue(const std::string& id) {
    if (TutorialManager::isTutDone(id)) return false;
    const Json lesson = ConfigManager::CONFIG_Tutorials[id];
    for (const Json& required : lesson.Get("require", Json::Array()).Values()) {
        if (!TutorialManager::isTutDone(required.ToString())) return false;
    }
    if (id != kBeamLesson || !lesson.ContainsKey("trigger")) return true;
    return ConfigManager::DATA_GAMESAVE["bosses"][GameManager::SetUp().char0stats->heroId]["unlockSkill"][kBeamSlot]
        .ToBool();
}

void RecordAsDone(const std::string& id) {
    const Json save = ConfigManager::DATA_GAMESAVE;
    save["tutorial"][id].Set("isDone", true);
    if (id == kFirstLaunchLesson) AnalyticManager::ReportEventParam("Tutorial_Finish", {"Phase", "AP_Intro"});
    // A save marked as skipped does not get doneTutorial, though the lesson itself is recorded.
    if (!save["skippedTutorial"].ToBool()) save.Set("doneTutorial", true);
    save.Set("isFirstTime", false);
}

/// The step with its preset's name replaced by the preset: a copy, since the step is the lesson table's own.
Json WithPreset(const Json& step) {
    const Json dialog = step.Clone();
    const Json preset = dialog.Get("transPreset");
    if (preset.IsString())
        dialog.Set("transPreset", ConfigManager::CONFIG_Tutorials["transPresets"][preset.ToString()]);
    return dialog;
}

// Pairs ids with elements by index. Without a showHud entry everything shows; an empty list hides
// everything.
void ShowHudOf(const Json& dialog) {
    const Json shown = dialog.Get("showHud");
    for (int i = 0; i < Count(GameManager::hudElementIds); ++i) {
        const bool isShown = shown.IsNull() || Contains(shown.Values(), Json(At(GameManager::hudElementIds, i)));
        At(GameManager::instance()->hudElements, i)->SetActive(isShown);
    }
}

}  // namespace

void TutorialManager::Describe(Fields& fields) {
    REQUIRED_FIELDS(hand, focusBox, twnAlpha_main, twnScale_main, twnAlpha_tut);
    OPTIONAL_FIELDS(twnControlSelector);
    ACTIONS(OnControlSelectorFadedOut);
}

bool TutorialManager::isTutDone(const std::string& tutId) {
    return ConfigManager::DATA_GAMESAVE["tutorial"].Get(tutId).Get("isDone", false).ToBool();
}

bool TutorialManager::TryShowNextTut() {
    if (!ConfigManager::LOADED_ALL || GameManager::debugDisableTut) return false;
    if (ConfigManager::DATA_GAMESAVE["skippedTutorial"].ToBool()) return false;
    Log::Info("TRY SHOW NEXT TUT AP " + currentTutId);
    if (!currentTutId.empty()) return false;

    // The table's first key holds the presets.
    const std::vector<std::string> ids = ConfigManager::CONFIG_Tutorials.Keys();
    // Skips the presets; the bounded step stops at the end when the table is empty.
    const auto due = std::find_if(std::ranges::next(ids.begin(), 1, ids.end()), ids.end(), IsDue);
    isOn = due != ids.end();
    if (isOn) currentTutId = *due;
    return isOn;
}

void TutorialManager::ShowTut(const std::string& tutId) {
    if (!ConfigManager::CONFIG_Tutorials.ContainsKey(tutId)) return Log::Info("TUTORIAL NOT EXIST: " + tutId);
    Log::Info("SHOW TUT AP: " + tutId);
    if (!IsTutorialOn() || currentSlomoDuration != -1) return;

    IngameGUIManager::instance()->btnMainMenu->SetActive(false);
    // Must come before the regeneration, canDie and the gates are changed below, or Restore would
    // bring back the lesson's values.
    gates.Save();
    currentTutId = tutId;
    twnAlpha_tut->Restart();
    const GameManager& match = *GameManager::instance();
    for (const Ref<BaseCharacter>& fighter : {match.char0, match.char1}) {
        fighter->genHPPerSec = fighter->genMPPerSec = 1;
        fighter->canDie = false;
    }

    match.charCtrl->SetIsBlocked(true);
    LessonStage(*this).CloseGates();
    Run(Introduce(tutId));
}

// Takes its own copy of the id, because the routine goes on after ShowTut has returned. After each
// wait it compares that copy with currentTutId, since the lesson may have ended meanwhile.
Routine TutorialManager::Introduce(std::string tutId) {
    const GameManager& match = *GameManager::instance();
    co_await Wait::Until([&match] { return !match.IsWarmUpShown(); });
    if (currentTutId != tutId) co_return;
    for (const Ref<Tween>& tween : {twnAlpha_main, twnScale_main}) tween->Restart();
    co_await Wait::Seconds(twnAlpha_main->duration);
    if (currentTutId != tutId || currentDialogIndex != -1) co_return;

    const bool isFirstLaunch = tutId == kFirstLaunchLesson;
    if (ShowDialog(0) && isFirstLaunch) AnalyticManager::ReportEventParam("Tutorial_Start", {"Phase", "AP_Intro"});
    if (isFirstLaunch && match.char0->SelectedSkillSlot() != 0) match.char0->ForceEquipSkillSlot(0);
}

// Looks the lesson up by currentTutId on each call, so it is of use only until FinishTutorial
// clears that.
Json TutorialManager::Dialogs() const { return ConfigManager::CONFIG_Tutorials[currentTutId]["dialogs"]; }

bool TutorialManager::ShowDialog(int dialogIndex) {
    const GameManager& match = *GameManager::instance();
    match.aiCtrl->tutAction = TutorialAction::None;
    currentDialogIndex = dialogIndex;
    const Json dialog = WithPreset(Dialogs()[dialogIndex]);
    if (dialog.Get("excludedAlt", false).ToBool()) {
        // Moves on from inside this call: if dialog 0 is excluded, dialog 1 may already be showing
        // when this returns false.
        OnDialogNext();
        return false;
    }

    const TutorialAction action = ParseEnum<TutorialAction>(dialog.Get("action", "None").ToString());
    // The full beam cannot be asked for while its slot is locked, so the lesson is given up.
    if (action == TutorialAction::FireSkill2Full && At(match.charCtrl->skillLocks, kBeamSlot)->IsActiveSelf()) {
        Abandon();
        return false;
    }

    const LessonStage stage(*this);
    match.charCtrl->SetIsBlocked(dialog.Get("block", false).ToBool());
    // Each step starts with all gates closed, so what the last one opened does not carry over;
    // Await opens this step's own.
    stage.CloseGates();
    focusBox->Hide();
    if (dialog.Get("focus") == Json("ManaBar")) stage.FocusManaBar();
    ShowHand(dialog);
    ShowHudOf(dialog);
    // Goes before Speak, which reads listeningTutAction.
    Await(action);
    Speak(dialog);
    return true;
}

void TutorialManager::ShowHand(const Json& dialog) const {
    // handAlt wins over hand; with neither, the hand is hidden.
    const Json gesture = dialog.Get("handAlt", dialog.Get("hand"));
    hand->SetActive(!gesture.IsNull());
    if (gesture == Json("tap")) hand->PlayAnimTap(false);
    if (gesture == Json("doubletap")) hand->PlayAnimTap(true);
    if (gesture == Json("hold")) hand->PlayAnimHold();
}

void TutorialManager::Await(TutorialAction action) {
    listeningTutAction = GameManager::instance()->aiCtrl->tutAction = action;
    LessonStage(*this).Prepare(action);
    if (action != TutorialAction::SelectControl) return;
    twnControlSelector->SetActive(true);
    twnControlSelector->PlayForward();
}

void TutorialManager::Speak(const Json& dialog) {
    const GameManager& match = *GameManager::instance();
    const std::string text = dialog.Get("text", "").ToString();
    if (text.empty()) return match.dialogBox->HideDialog();
    match.dialogBox->ShowDialog(Replace(text, "{enemy_him}", match.char1->isFemale ? "her" : "him"),
                                WhileAlive([this] { OnDialogNext(); }), dialog, dialog.Get("block", false).ToBool(),
                                !dialog.ContainsKey("focus"), listeningTutAction != TutorialAction::SelectControl);
}

/// The box goes too, because a match is not booked while it shows.
void TutorialManager::Abandon() {
    // The lesson is not recorded as done, and currentTutId stays set, so TryShowNextTut chooses no
    // other while it does.
    gates.Restore();
    isOn = false;
    focusBox->Hide();
    GameManager::instance()->dialogBox->HideDialog();
}

// Conclude's answer decides the pace: 0 goes straight to the next dialog, while 1.5 fades the
// panel and moves on after 1.5 seconds.
void TutorialManager::OnFinishAction(TutorialAction tutAction) {
    if (!IsAwaiting(tutAction) || instance()->currentTutId.empty()) return;
    const float delay = LessonStage(*instance()).Conclude(tutAction);
    delay > 0 ? instance()->DelayFinishAction(delay) : instance()->OnDialogNext();
}

void TutorialManager::DelayFinishAction(float delay) {
    // The action is still awaited during the delay and may be reported again; the first countdown
    // goes on unchanged.
    if (curFinishActionDelay > -1) return;
    GameManager::instance()->charCtrl->SetIsBlocked(true);
    GameManager::instance()->dialogBox->FadeOut();
    twnAlpha_tut->PlayReverse();
    curFinishActionDelay = delay;
}

void TutorialManager::OnFrame() {
    if (curFinishActionDelay.Expires(Time::Delta())) FinishAction();
    const GameManager& match = *GameManager::instance();
    if (foeHoldsFire.Expires(Time::Delta())) ReleaseFoe();
    if (IsAwaiting(TutorialAction::UseBlock)) LessonStage(*this).TakeHeldBlock();
    // Once full, the step only lingers; the bar is not watched again.
    if (!IsAwaiting(TutorialAction::ChargeUlti) || curFinishActionDelay > -1) return;
    if (!LessonStage(*this).ChargeUltiOnItsOwn(Time::Delta())) return;
    match.aiCtrl->SetActive(false);
    OnFinishAction(TutorialAction::ChargeUlti);
}

void TutorialManager::ReleaseFoe() {
    // Abandon leaves this countdown running, so it can expire when no lesson is on.
    if (!isOn) return;
    AIController& ai = *GameManager::instance()->aiCtrl;
    ai.SetActive(true);
    if (listeningTutAction == TutorialAction::UseBlock) ai.StartSkillPursuit();
}

void TutorialManager::FinishAction() {
    // Unblocks before the next dialog, because ShowDialog sets the block that its own step wants.
    GameManager::instance()->charCtrl->SetIsBlocked(false);
    twnAlpha_tut->PlayForward();
    OnDialogNext();
}

void TutorialManager::OnDialogNext() {
    if (!isOn) return;
    // Cleared first, so that a late report of the finished step cannot skip the next one.
    listeningTutAction = TutorialAction::None;
    // With 5 dialogs, index 3 leads to dialog 4, and index 4 ends the lesson.
    if (currentDialogIndex + 1 < Dialogs().Count()) {
        ShowDialog(currentDialogIndex + 1);
        return;
    }
    GameManager::instance()->dialogBox->HideDialog();
    FinishTutorial(currentTutId);
}

void TutorialManager::FinishTutorial(std::string tutId) {
    // Ignores an id that is not the running lesson's, so a second call for the same lesson does
    // nothing.
    if (!instance() || tutId.empty() || tutId != instance()->currentTutId) return;
    RecordAsDone(tutId);
    Log::Info("FINISH TUT: " + tutId);
    instance()->currentTutId.clear();
    instance()->listeningTutAction = TutorialAction::None;
    instance()->curFinishActionDelay = -1;
    instance()->foeHoldsFire.Stop();
    GameManager::isTutorial = false;
    GameManager::tutId.clear();

    instance()->gates.Restore();
    BaseCharacter& player = *GameManager::instance()->char0;
    // Follows Restore, which has just written the saved regeneration back.
    player.genHPPerSec = 0;
    player.isImmortal = false;
    ConfigManager::SaveGame();
    instance()->focusBox->Hide();
    // A title still on screen would name a lesson that is over, and stand still under the pause menu.
    for (const Ref<Tween>& tween : {instance()->twnAlpha_main, instance()->twnScale_main}) tween->Stop();
    instance()->twnAlpha_main->Object()->Get<UiGroup>()->alpha = 0;
    instance()->isOn = false;
}

void TutorialManager::OnControlSelectorFadedOut() const {
    // A fade that ends above 0 has brought the panel in, and leaves it on.
    if (twnControlSelector->Value() <= 0) twnControlSelector->SetActive(false);
}
