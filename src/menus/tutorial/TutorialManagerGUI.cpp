/*
 * Picks the menu lesson to run, moves it from step to step and books it in the save. `ShowTut`
 * makes a tutorial current and shows step 0; the action that the step listens for, or the continue
 * button, leads to the next step, and past the last one `FinishTutorial` clears `currentTutId`.
 * While that id is set, neither `TryShowNextTut` nor `HandleEvent` starts another lesson. Some
 * actions put a countdown before the next step, with input blocked until `FinishAction`. Each
 * frame the step also gives way to popups opened over it, and the skip button follows the dialog
 * box.
 */
#include "menus/tutorial/TutorialManagerGUI.h"

#include "menus/popups/PopUpWarning.h"

#include "arena/ArenaStats.h"
#include "arena/FirebaseMP.h"
#include "data/AnalyticManager.h"
#include "data/ConfigManager.h"
#include "data/HeroStats.h"
#include "data/helpers/JsonHelpers.h"
#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "match/tutorial/BoxedMask.h"
#include "match/tutorial/DialogBox.h"
#include "match/tutorial/HandTarget.h"
#include "menus/FormBase2.h"
#include "menus/GUIManager2.h"
#include "menus/cards/CardHero.h"
#include "menus/helpers/ModalShade.h"
#include "menus/home/FromMainMenu.h"
#include "menus/popups/PopUpWarning.h"
#include "menus/settings/PopUpRateUs.h"
#include "progression/powerup/FormUpdate.h"
#include "progression/quests/PopUpAchievements.h"
#include "progression/roster/FormHero.h"
#include "store/PopUpStarterPack.h"

REGISTER_BEHAVIOUR(TutorialManagerGUI);

namespace {

constexpr const char* kMenuScene = "MainGUI";
constexpr const char* kPresets = "transPresets";
/// From the box's top right corner to the skip button's pivot, in canvas units: a tab astride the box's edge, mostly
/// above it, as a step's words may begin 17 units below it.
constexpr Vec2 kSkipOnBox{-14, 24};

// References to the live data, not copies. The `const` does not protect it: `Set` is called
// through `save` below and changes the game's save.
const Json& save = ConfigManager::DATA_GAMESAVE;
const Json& table = ConfigManager::CONFIG_TutorialsGUI;

bool InMenus() { return Scenes::CurrentName() == kMenuScene; }

std::string PhaseOf(const std::string& tutId) { return table.Get(tutId).Get("name", tutId).ToString(); }

Json Progress() { return GetOrAddObject(save, "tutorialGUI"); }

// Changes the save in memory; it reaches storage with the caller's next `ConfigManager::SaveGame`.
void MarkDone(const std::string& tutId) { GetOrAddObject(Progress(), tutId).Set("isDone", true); }

/// Every tutorial after the presets, event tutorials included.
std::vector<std::string> TutorialIds() {
    std::vector<std::string> ids = table.Keys();
    std::erase(ids, kPresets);
    return ids;
}

// The key `finalTut` counts by being there, whatever its value. Without it a tutorial is final
// when no other is left undone, so its own `isDone` has to be set before this is asked.
bool IsFinal(const std::string& tutId) {
    if (table.Get(tutId).ContainsKey("finalTut")) return true;
    return std::ranges::all_of(TutorialIds(), TutorialManagerGUI::isTutDone);
}

/// The rate popup and the offers live in the menus only; a fight that ends the last tutorial books it without them.
void RunFinalEffects() {
    // `FinishTutorial` looks at this flag before it comes here, which keeps the final effects from
    // running a second time.
    save.Set("doneTutorialGUI", true);
    ConfigManager::UpdateAchievement(Achievement::achievementTutorialFinish, -1);
    if (const Ref<PopUpRateUs> rate = PopUpRateUs::instance()) rate->Open();
    AnalyticManager::ReportEventParam("Tutorial_Finish", {"Phase", "FINAL"});
    ConfigManager::StartGameEvent(GameEvent::ftx2, true, 0);
}

ConfigManager::SlotKind SecondTeamSlot() { return ConfigManager::KindOfSlot(TutorialManagerGUI::TeamSlot(1)); }

}  // namespace

void TutorialManagerGUI::Describe(Fields& fields) {
    REQUIRED_FIELDS(hand, focusBox, twnAlpha_tut, inputBlocker);
    OPTIONAL_FIELDS(dialogBox, skipButton, skipAsleepButton);
    ACTIONS(SkipToNextTut, ToMainMenu, OnDialogNext);
}

bool TutorialManagerGUI::IsStepRunning() {
    const Ref<TutorialManagerGUI> lessons = instance();
    // Both tests are needed: `OnCreate` turns the manager on before a lesson is chosen, and a step
    // gone dormant turns it off while its id stays set.
    return lessons && lessons->isOn() && !lessons->currentTutId.empty();
}

void TutorialManagerGUI::SetOn(bool on) { _isOn = ConfigManager::isOnGUITutorial = on; }

void TutorialManagerGUI::OnCreate() {
    SetOn(true);
    if (dialogBox) return;
    const Ref<SceneObject> box = Template::Place("Prefabs/GUI2/DialogBox", Object()->Parent());
    box->SetLocalPosition(Vec3(0));
    box->SetLocalRotation({1, 0, 0, 0});
    box->SetLocalScale(Vec3(1));
    box->Get<UiRect>()->SetInsets({});
    box->SetActive(false);
    dialogBox = box->Get<DialogBox>();
}

void TutorialManagerGUI::OnFrame() {
    // Comes before the popup check, so that a step shown by `FinishAction` is compared with its
    // own popup count and not with that of the step before.
    if (curFinishActionDelay.Expires(Time::Delta())) FinishAction();
    GiveWayToPopUps();
}

void TutorialManagerGUI::OnLateFrame() {
    // A lesson is current but has no box on screen, for example while a dormant step waits; the
    // button in the top bar then stands in for the one on the box.
    const bool isAsleep = !currentTutId.empty() && !dialogBox->isShown;
    if (skipAsleepButton && skipAsleepButton->IsActiveSelf() != isAsleep) skipAsleepButton->SetActive(isAsleep);
    if (skipButton) RideOnBox(*skipButton);
}

// After the box's glide of this frame: the button's pivot goes to the box's top right corner, moved by
// `kSkipOnBox`, and the button is seen as much as the box is.
void TutorialManagerGUI::RideOnBox(SceneObject& button) const {
    const Ref<SceneObject> box = dialogBox->Object()->Find("Parts/Box");
    float alpha = 1;
    // Multiplies the alpha of each group from the box up to the dialog's own object: a box at 0.5
    // inside a dialog at 0.5 gives the button 0.25. The button is not under these groups' care
    // here, so it takes the product itself.
    for (Ref<SceneObject> at = box; at && at != dialogBox->Object()->Parent(); at = at->Parent()) {
        if (const Ref<UiGroup> group = at->Get<UiGroup>()) alpha *= group->alpha;
    }
    const bool isOnBox = !currentTutId.empty() && dialogBox->isShown && dialogBox->Object()->IsActive() &&
                         !isGivingWay && curFinishActionDelay.left <= Countdown::kOff && alpha > 0;
    if (button.IsActiveSelf() != isOnBox) button.SetActive(isOnBox);
    if (!isOnBox) return;
    button.Get<UiGroup>()->alpha = alpha;
    const Ref<UiRect> rect = box->Get<UiRect>();
    const Vec2 scale = Flat(box->WorldScale());
    // The share of the size that lies beyond the pivot leads to the top right corner. With the
    // pivot at (0.5, 0.5), a size of 600 by 200 and a scale of 2, the corner is (600, 200) from
    // the box's position, and `kSkipOnBox` then adds (-28, 48).
    const Vec2 corner = Flat(box->Position()) + (Vec2(1) - rect->Pivot()) * rect->Size() * scale;
    button.SetPosition(Vec3(corner + kSkipOnBox * scale, button.Position().z));
}

// A dialog of a screen's own, such as the cube's drop rates, is no popup of the stack, but it shades what is under it.
int TutorialManagerGUI::OpenPopUps() {
    return (GUIManager2::instance() ? Count(GUIManager2::instance()->popUpStack) : 0) + ModalShade::CountShown();
}

// A message that came with the step's action, such as a skill just unlocked, is read before the step: no step is about
// one, so it never lies beneath the step, and the step gives way to it until it is closed.
int TutorialManagerGUI::PopUpsBeneathStep() {
    const Ref<PopUpWarning> message = PopUpWarning::instance();
    if (!message || !message->isOpened) return OpenPopUps();
    const auto isShown = [](const Ref<ModalShade>& shade) { return shade->IsActive(); };
    // Takes away the message itself and its visible shades, since `OpenPopUps` counted both. With
    // one other popup open and a message with one shade, 3 - 1 - 1 leaves 1; the next check finds
    // 3 > 1 and the step gives way, until closing the message brings the count back to 1.
    return OpenPopUps() - 1 -
           static_cast<int>(std::ranges::count_if(message->Object()->GetAllInChildren<ModalShade>(), isShown));
}

// A popup opened over a step, such as the home screen's welcome, is read first: the dialog, the window and the hand
// go out of its way and come back once it is closed. So they do while the step's control is off screen, on another
// tab of its form. A step winding down is already out of the way.
void TutorialManagerGUI::GiveWayToPopUps() {
    if (!dialogBox->isShown || curFinishActionDelay.left > Countdown::kOff) return;
    // Measured against the count taken when the step was shown, so a step about an open popup is
    // not hidden by it: 1 > 1 is false, and a second popup makes it 2 > 1.
    const bool isCovered = OpenPopUps() > popUpsUnderStep || focusBox->IsTargetAway();
    if (isCovered == isGivingWay) return;
    dialogBox->StepAside(isGivingWay = isCovered);
    focusBox->StepAside(isCovered);
}

Json TutorialManagerGUI::Dialogs() const { return table[currentTutId]["dialogs"]; }

bool TutorialManagerGUI::isTutDone(const std::string& tutId) {
    return save.Get("tutorialGUI").Get(tutId).Get("isDone", false).ToBool();
}

void TutorialManagerGUI::MarkTutorialsAsFinished(const std::vector<std::string>& tutIds) {
    for (const std::string& tutId : tutIds) MarkDone(tutId);
}

void TutorialManagerGUI::MarkCurrentTutAsFinished() {
    const Ref<TutorialManagerGUI> manager = instance();
    if (!manager || manager->currentTutId.empty()) return;
    // The id stays set, so the lesson goes on to its remaining steps although the save already
    // counts it as done.
    MarkDone(manager->currentTutId);
    ConfigManager::SaveGame();
}

void TutorialManagerGUI::TryShowNextTut() {
    if (!ConfigManager::LOADED_ALL || save.Get("skippedTutorialGUI", false).ToBool() || !currentTutId.empty()) return;
    // Off unless a lesson is found: `ShowTut` turns it on again, and when the loop finds nothing
    // it stays off.
    SetOn(false);
    for (const std::string& tutId : TutorialIds()) {
        // Tutorials with a `trigger` are left to `HandleEvent`; the first other one not yet done
        // is shown.
        if (table[tutId].ContainsKey("trigger") || isTutDone(tutId)) continue;
        return ShowTut(tutId);
    }
}

void TutorialManagerGUI::ShowTut(const std::string& tutId) {
    Log::Info("GUI SHOW TUT " + tutId);
    if (!table.ContainsKey(tutId) || tutId == kPresets) return Log::Info("TUTORIAL NOT EXIST: " + tutId);
    if (tutId == currentTutId || !instance()) return;
    SetOn(true);
    Log::Info("SHOW TUTORIAL GUI: " + tutId);
    currentTutId = tutId;
    const Json entry = GetOrAddObject(Progress(), tutId);
    if (!entry.ContainsKey("isDone")) entry.Set("isDone", false);
    // Read before anything marks this run as done. An entry from an earlier run keeps its true
    // value above, which is what makes this a repeat.
    isRedo = entry["isDone"].ToBool();
    twnAlpha_tut->Restart();
    // False also when step 0 was passed over or went dormant, even if a later step is now on
    // screen; no start is reported then.
    if (ShowDialog(0)) AnalyticManager::ReportEventParam("Tutorial_Start", {"Phase", PhaseOf(tutId)});
}

void TutorialManagerGUI::OnDialogNext() {
    if (currentTutId.empty()) return;
    GoOnAt(currentDialogIndex + 1);
}

void TutorialManagerGUI::OnFinishAction(TutorialActionGUI action) {
    if (const Ref<TutorialManagerGUI> manager = instance()) manager->_OnFinishAction(action);
}

void TutorialManagerGUI::_OnFinishAction(TutorialActionGUI action) {
    // Screens report whatever happens, so an action counts only if the current step waits for it.
    // A dormant step has `_isOn` false and ignores even its own action.
    if (!_isOn || action != listeningTutAction || currentTutId.empty()) return;
    using enum TutorialActionGUI;
    switch (action) {
        // The delayed cases return here, because `OnFrame` calls `FinishAction` when the time is
        // up; the cases that break finish the step at once.
        case StopRollingCube: return StartDelay(6, nullptr);
        case OpenGalaxyScreen: return StartDelay(0.2f, nullptr);
        case OpenScreenAchievement:
        case CloseReward:
        case OpenScreenCube_second: return StartDelay(0.3f, nullptr);
        // Gives back the scrolling that the set-up of this step took from the quest list.
        case ClaimFirstAchReward: PopUpAchievements::instance()->srListQuest->vertical = true; break;
        case OpenScreenHero: SelectDeadHeroCard(); break;
        case GoHome: FromMainMenu::ReturnToLastPlayingMode(GameType::Galaxy); break;
        default: break;
    }
    FinishAction();
}

void TutorialManagerGUI::DelayFinishAction(float delay, std::function<void()> callback) {
    if (const Ref<TutorialManagerGUI> manager = instance()) manager->StartDelay(delay, std::move(callback));
}

void TutorialManagerGUI::StartDelay(float delay, std::function<void()> callback) {
    Log::Info("START DELAY FINISH ACTION");
    // The first delay wins: a repeated report neither extends it nor replaces its callback.
    if (curFinishActionDelay > Countdown::kOff) return;
    SetBlockInput(true);
    dialogBox->FadeOut();
    twnAlpha_tut->PlayReverse();
    curFinishActionDelay = delay;
    delayFinishActionCallback = std::move(callback);
}

void TutorialManagerGUI::FinishAction() {
    // Has to come before `OnDialogNext`, which fills `dialogData` with the next step.
    if (dialogData.Get("markFinish", false).ToBool()) MarkCurrentTutAsFinished();
    // The member is emptied before the call, so the callback cannot run twice, not even if it
    // leads back here.
    if (const std::function<void()> callback = std::exchange(delayFinishActionCallback, nullptr)) callback();
    Log::Info("STOP DELAY FINISH ACTION");
    // `FinishAction` is public and may be called with a delay still running; stopped here, that
    // delay cannot finish the next step as well.
    curFinishActionDelay.Stop();
    SetBlockInput(false);
    twnAlpha_tut->PlayForward();
    OnDialogNext();
}

void TutorialManagerGUI::SetBlockInput(bool isBlocked) const { inputBlocker->SetActive(isBlocked); }

void TutorialManagerGUI::FinishTutorial(std::string tutId, bool forceNextTut) {
    // Null outside the menus, where the save is still written but no lesson state is touched. In
    // the menus, an id other than the current one is ignored.
    const Ref<TutorialManagerGUI> manager = InMenus() ? instance() : nullptr;
    if (tutId.empty() || (manager && tutId != manager->currentTutId)) return;
    MarkDone(tutId);
    AnalyticManager::ReportEventParam("Tutorial_Finish", {"Phase", PhaseOf(tutId)});
    const bool isSettled =
        save.Get("skippedTutorialGUI", false).ToBool() || save.Get("doneTutorialGUI", false).ToBool();
    if (!isSettled && IsFinal(tutId)) RunFinalEffects();
    Log::Info("FINISH TUT GUI: " + tutId);
    ConfigManager::SaveGame();

    if (manager) {
        const Json dialogs = table.Get(tutId).Get("dialogs", Json::Array());
        const bool forceContinue =
            dialogs.Count() > 0 && dialogs[dialogs.Count() - 1].Get("forceContinue", false).ToBool();
        // Cleared before `TryShowNextTut` and `HandleEvent`, which both return at once while a
        // tutorial is current.
        manager->currentTutId.clear();
        manager->focusBox->Hide();
        manager->SetOn(false);
        if (forceContinue || forceNextTut) manager->TryShowNextTut();
    }
    // Asks the arena again for what is due: after E10, a knocked-out hero leads on to E11. It ends
    // there, as both are then done, and does nothing if `TryShowNextTut` has just started a
    // lesson.
    if ((tutId == "E10" || tutId == "E11") && manager) {
        manager->HandleEvent(TutEventConGUI::Open_ArenaScreen);
    } else if (tutId == "E3a" && PopUpStarterPack::instance()) {
        PopUpStarterPack::TryShow(IAP_PopUp_Location::doneTutUpgrade);
    }
}

void TutorialManagerGUI::SkipToNextTut() {
    if (currentTutId.empty()) return;
    // Whatever the step left behind goes with it.
    curFinishActionDelay.Stop();
    // Left in place, it would run when a step of the next lesson finishes.
    delayFinishActionCallback = nullptr;
    listeningTutAction = TutorialActionGUI::None;
    SetBlockInput(false);
    twnAlpha_tut->PlayForward();
    if (dialogBox->isShown) dialogBox->HideDialog();
    hand->SetActive(false);
    // A skipped tutorial is booked like a finished one, so it is not offered again, and the next
    // ordered one follows at once.
    FinishTutorial(currentTutId, true);
}

void TutorialManagerGUI::ToMainMenu() const { FormBase2::HomeForm(); }

void TutorialManagerGUI::HandleEvent(TutEventConGUI e) {
    // An event that comes during a lesson is dropped, not kept for later.
    if (!currentTutId.empty()) return;
    const auto isDone = [](TutEventIdGUI id) { return isEventHandled(id); };
    using enum TutEventIdGUI;
    switch (e) {
        case TutEventConGUI::Open_HomeScreen:
            if (!isDone(E3) && save.Get("lossesGalaxy", 0).ToInt() >= 1) {
                if (!ConfigManager::AnyHeroHasSkill(1)) ShowTut("E3");
                // Reached whether or not the lesson was shown, so the first loss uses up the
                // offer. It follows `ShowTut`, which reads `isDone` for `isRedo` and would
                // otherwise take this for a repeat.
                return MarkTutorialsAsFinished({"E3"});
            }
            if (const Json quest = save.Get("dailyQuests").Get("tutorialQuest1");
                !isDone(E5) && !quest.IsNull() && quest.Get("progress", 0).ToFloat() >= 100 &&
                !quest.Get("isClaimed", false).ToBool()) {
                return ShowTut("E5");
            }
            // The emblem and second-slot lessons open by leaving the planet: during a run they wait for its end, so
            // that following a lesson never costs a fight won there.
            if (!isDone(E6) && ConfigManager::GetTotalUnlockedEmblems() >= 1) {
                if (IsAnyEmblemEquipped()) return MarkTutorialsAsFinished({"E6", "E6a"});
                if (!ConfigManager::IsPlanetRunUnderWay()) ShowTut("E6");
                // Returns even when a run holds E6 back, so E7 is not considered before E6 is
                // done.
                return;
            }
            if (!isDone(E7) && SecondTeamSlot() != ConfigManager::SlotKind::Locked &&
                ConfigManager::GetTotalHeroesUnlocked() < 2 && !ConfigManager::IsPlanetRunUnderWay())
                ShowTut("E7");
            return;
        case TutEventConGUI::Open_UpgradeScreen: {
            const Json skills = ConfigManager::GetHeroData(FormUpdate::idHeroActive).Get("unlockSkill", Json::Array());
            // The skill at index 1 is the one taught: no lesson if this hero has it already, or if
            // gold or rep falls short of its cost.
            if (isDone(E3a) || (skills.Count() > 1 && skills[1].ToBool()) || !CanUnlockSkill1()) return;
            ShowTut("E3a");
            return MarkTutorialsAsFinished({"E3a"});
        }
        case TutEventConGUI::Open_EmblemScreen:
            if (!isDone(E6a)) ShowTut("E6a");
            return;
        case TutEventConGUI::Open_PreLandScreen:
            if (!isDone(E8) && ConfigManager::GetTotalHeroesUnlocked() >= 2 &&
                SecondTeamSlot() == ConfigManager::SlotKind::Empty)
                ShowTut("E8");
            return;
        case TutEventConGUI::Open_FightScreen: return;
        case TutEventConGUI::Open_ArenaScreen: {
            const bool has = HasArenaItems(FirebaseMP::selectedRankType);
            // The first two lessons depend on whether the player holds items; E11 gets its turn
            // once the one that applies is done.
            if (!has && !isDone(E9a)) return ShowTut("E9a");
            if (has && !isDone(E10)) return ShowTut("E10");
            if (!isDone(E11) && HasArenaCurrentDead()) ShowTut("E11");
            return;
        }
        case TutEventConGUI::Select_KOHero:
            if (!isDone(E4)) ShowTut("E4");
            return;
    }
}

std::string TutorialManagerGUI::TeamSlot(int slot) {
    const Json heroes = save.Get("teamHeroes", Json::Array());
    return slot < heroes.Count() ? heroes[slot].ToString() : ConfigManager::kLockedSlot;
}

bool TutorialManagerGUI::IsAnyEmblemEquipped() {
    const std::vector<Json> heroes = save.Get("bosses", Json::Object()).Values();
    // Heroes are saved under `bosses`; a missing emblem reads as an empty string and counts as
    // none.
    return std::ranges::any_of(heroes, [](const Json& hero) { return !hero.Get("emblem", "").ToString().empty(); });
}

bool TutorialManagerGUI::CanUnlockSkill1() {
    return save.Get("gold", 0).ToLong() >= ConfigManager::GetUpgradeGold(0) &&
           save.Get("rep", 0).ToLong() >= ConfigManager::GetUpgradeRep(0);
}

bool TutorialManagerGUI::HasArenaItems(ArenaRankType rankType) {
    const Json items = save.Get("arena").Get(EnumName(rankType)).Get("inventory", Json::Object());
    return std::ranges::any_of(items.Values(), [](const Json& count) { return count.ToInt() > 0; });
}

bool TutorialManagerGUI::HasArenaCurrentDead() {
    if (!FirebaseMP::myArena) return false;
    const std::shared_ptr<ArenaStats> stats = FirebaseMP::GetCurrentArenaStats();
    if (!stats || stats->heroes.empty()) return false;
    const char* key = FirebaseMP::selectedRankType == ArenaRankType::team ? "healthTeam" : "healthSolo";
    return std::ranges::any_of(stats->heroes, [key](const std::shared_ptr<HeroStats>& hero) {
        const Json health = save.Get("bosses").Get(hero->heroId).Get("arena").Get(key);
        // No recorded health means the hero is not counted as knocked out; a recorded value of 0
        // or less does. Team and solo health are kept apart.
        return !health.IsNull() && health.ToFloat() <= 0;
    });
}

bool TutorialManagerGUI::isAllHeroesDead() {
    const Json heroes = save.Get("teamHeroes", Json::Array());
    const Json health = save.Get("teamHealth", Json::Array());
    for (int slot = 0; slot < heroes.Count(); ++slot) {
        if (!ConfigManager::IsHeroSlot(heroes[slot].ToString())) continue;
        // A hero without a health entry counts as dead, unlike in `HasArenaCurrentDead`. Slots
        // without a hero were skipped above, so a team of none gives true.
        if (slot < health.Count() && health[slot].ToFloat() > 0) return false;
    }
    return true;
}

void TutorialManagerGUI::SelectDeadHeroCard() {
    const Json health = save.Get("teamHealth", Json::Array());
    for (int slot = 0; slot < health.Count(); ++slot) {
        // The first slot at 0 or less decides: health of 40 and 0 picks slot 1. If the roster has
        // no card for that slot, later slots are not tried.
        if (health[slot].ToFloat() > 0) continue;
        const std::string heroId = TeamSlot(slot);
        const Ref<FormHero> roster = FormHero::instance();
        if (!roster) return;
        for (const Ref<CardHero>& card : roster->cardHero) {
            if (card && card->idHero == heroId) return roster->ShowHeroActive(card);
        }
        return;
    }
}
