#pragma once

#include <functional>
#include <optional>
#include <string>

#include "arena/ArenaTypes.h"
#include "data/Utils.h"
#include "engine/core/Countdown.h"
#include "menus/tutorial/TutEventGUI.h"
#include "menus/tutorial/TutorialActionGUI.h"

class BoxedMask;
class DialogBox;
class HandTarget;
enum class HandSide;
class Tween;

/// The menu tutorial: lessons of the "TutorialGUI" table shown over the live screens, one step at a time. Screens
/// report to it without asking whether a tutorial runs; the menu scene always holds one. The first entry of the
/// table holds the presentation presets, and every other one is a tutorial: ordered ones are offered by the home
/// screen in table order, those with `trigger` start on a screen event.
class TutorialManagerGUI : public Behaviour {
public:
    static Ref<TutorialManagerGUI> instance() { return Utils::Instance<TutorialManagerGUI>(); }
    /// The `passTo` of a step that, once passed over, ends its lesson.
    static constexpr const char* kLessonEnd = "end";

    /// None until the scene gives one, or the first start makes one.
    Ref<DialogBox> dialogBox;
    Ref<HandTarget> hand;
    Ref<BoxedMask> focusBox;
    /// Empty while no tutorial is current.
    std::string currentTutId;
    /// What the current step waits for.
    TutorialActionGUI listeningTutAction = TutorialActionGUI::None;
    int currentDialogIndex = -1;
    /// The tutorial shown was done already when it started.
    bool isRedo = false;

    /// A tutorial is active. Also kept in `ConfigManager::isOnGUITutorial`, which screens outside the menus read.
    bool isOn() const { return _isOn; }
    /// A lesson of the menus runs a step now, with its skip button in the top bar's middle.
    static bool IsStepRunning();
    void SetOn(bool on);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;

    // ---- Flow ----

    /// The player did something. Does nothing outside the menus.
    static void OnFinishAction(TutorialActionGUI action);
    static bool isTutDone(const std::string& tutId);
    static bool isEventHandled(TutEventIdGUI id) { return isTutDone(EnumName(id)); }
    /// Records a tutorial as finished; outside the menus only the save part runs. The id is a copy, because callers
    /// pass the current tutorial's, which this clears.
    static void FinishTutorial(std::string tutId, bool forceNextTut);
    /// Sets each as done, without writing the save.
    static void MarkTutorialsAsFinished(const std::vector<std::string>& tutIds);
    /// Marks the current tutorial as done and writes the save.
    static void MarkCurrentTutAsFinished();
    /// Ends the current step after this much game time.
    static void DelayFinishAction(float delay, std::function<void()> callback = nullptr);

    /// Starts the next ordered tutorial that is not done.
    void TryShowNextTut();
    void ShowTut(const std::string& tutId);
    /// May start an event tutorial.
    void HandleEvent(TutEventConGUI e);
    /// The continue button of every dialog.
    void OnDialogNext();
    void FinishAction();
    void SetBlockInput(bool isBlocked) const;
    /// The skip button: gives up the current tutorial and goes on to the next.
    void SkipToNextTut();
    void ToMainMenu() const;

    // ---- Conditions, read from the save ----

    static bool IsAnyEmblemEquipped();
    static bool CanUnlockSkill1();
    static bool HasArenaItems(ArenaRankType rankType);
    static bool HasArenaCurrentDead();
    static bool isAllHeroesDead();
    /// A galaxy team slot's hero id or slot word; a slot that the save does not have is locked.
    static std::string TeamSlot(int slot);
    /// Shows the first knocked-out hero of the galaxy team on the roster.
    static void SelectDeadHeroCard();

    // ---- Steps ----

    /// Presents step `dialogIndex` of the current tutorial; false when it showed no dialog.
    bool ShowDialog(int dialogIndex);
    /// The step shown last, as its showing filled it in; the table keeps it as written.
    const Json& ShownStep() const { return dialogData; }

    static Ref<SceneObject> Find2ndSkillUnlockTrans();
    static Ref<SceneObject> FindReviveItem(bool disableOthers);
    static Ref<SceneObject> FindHealItem(bool disableOthers);
    static Ref<SceneObject> GetTutorialCubeTransform();
    static Ref<SceneObject> GetFirstAvailHeroCard();
    static void GiveFreeRevive();
    static void GiveFreeHeal();
    static bool isFirstPlanetEnemyDefeated();
    static bool isFirstPlanetBossDefeated();

private:
    /// What a step's set-up leaves to do.
    enum class Setup { Show, Passed };

    void _OnFinishAction(TutorialActionGUI action);
    void StartDelay(float delay, std::function<void()> callback);
    void EndTutorialHere(bool forceNextTut);
    Json Dialogs() const;
    Setup PrepareStep(TutorialActionGUI action, int dialogIndex, bool& blockVisible);
    std::optional<Setup> PrepareMenuStep(TutorialActionGUI action, int dialogIndex, bool& blockVisible);
    std::optional<Setup> PrepareGalaxyStep(TutorialActionGUI action, int dialogIndex, bool& blockVisible);
    std::optional<Setup> PrepareProgressionStep(TutorialActionGUI action, int dialogIndex, bool& blockVisible);
    std::optional<Setup> PrepareArenaStep(TutorialActionGUI action, int dialogIndex, bool& blockVisible);
    /// Shows step `dialogIndex`, or ends the lesson past its last step.
    void GoOnAt(int dialogIndex);
    /// The step's set-up found it done already: the lesson goes on at the step that its `passTo` names, at the next
    /// one without, or ends on "end".
    Setup PassOver();
    /// Puts the tutorial to sleep until the menus load again.
    Setup GoDormant();
    /// Opens the step's window on `target` as its `window` says, holding `held` (the target's own box by default),
    /// and lays the hand on `touched` as its `glove` says. A step with neither shows none.
    void Place(const Ref<SceneObject>& target, const Ref<SceneObject>& touched, std::optional<Box> held = {}) const;
    void Place(const Ref<SceneObject>& target) const { Place(target, target); }
    /// A home tile's window holds its badge too, and its hand lies on its icon.
    void PlaceOnTile(const Ref<SceneObject>& tile) const;
    /// Places the step a fixed step later, on a screen that has just opened.
    Routine PlaceSoon(Ref<SceneObject> target);
    void RideOnBox(SceneObject& button) const;
    /// Starts the gesture of the step's `hand`.
    void PlayGesture() const;
    void GiveWayToPopUps();
    static int OpenPopUps();
    /// The open popups that a step shown now lies over, which leaves out a message shown with it.
    static int PopUpsBeneathStep();
    static Ref<SceneObject> FindUsableItem(int row, bool disableOthers);

    bool _isOn = false;
    Ref<Tween> twnAlpha_tut;
    Ref<SceneObject> inputBlocker;
    /// Shown while a tutorial is current: one rides on the dialog box and fades with it, the other stands in the top
    /// bar's row while the tutorial shows no box.
    Ref<SceneObject> skipButton, skipAsleepButton;
    std::string tutHeroName;
    Json dialogData;
    std::function<void()> delayFinishActionCallback;
    Countdown curFinishActionDelay;
    /// The popups that were open when the step's dialog showed; a later one is shown over it.
    int popUpsUnderStep = 0;
    bool isGivingWay = false;
};
