/*
 * Shows experience notices one at a time. `Show` either queues a task or makes it current and
 * starts `ShowInTurn`, which waits for the place, fills the texts and plays the tweens. `Hide`
 * ends the current one and hands over to the queue, and `OnFrame` calls it when a popup opens.
 * `currentTask` is set from the moment a notice starts to wait, `isOnScreen` only once it shows.
 */
#include "menus/notices/AccExpNotification.h"

#include <utility>

#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "menus/GUIManager2.h"
#include "menus/ProgressBar.h"
#include "menus/notices/CornerNotification.h"
#include "menus/notices/NoticePlace.h"
#include "menus/tutorial/TutorialManagerGUI.h"

REGISTER_BEHAVIOUR(AccExpNotification);

void AccExpNotification::Describe(Fields& fields) {
    REQUIRED_FIELDS(objLevelUp, txtExp, txtLevel, txtDesc, progExp, tweens, cg);
    ACTIONS(OnFinishHide);
    fields.Action("Show", [this](AccountExpType acType, int exp, int oldExp) { Show({acType, 0, exp, oldExp, 0}); });
}

void AccExpNotification::Show(const AccExpNotiTask& task) {
    if (currentTask) return queue.push_back(task);
    currentTask = task;
    SetActive(true);
    Run(ShowInTurn());
}

// Asks whether the corner notice shows, not whether it is busy: if waiting counted, two waiting
// notices would hold each other back for good.
bool AccExpNotification::MustWait() {
    const Ref<CornerNotification> corner = CornerNotification::instance();
    return NoticePlace::IsTaken() || (corner && corner->IsShowing());
}

Routine AccExpNotification::ShowInTurn() {
    // One that follows a notice which made way for a popup must not keep its texts on screen meanwhile.
    if (MustWait()) Utils::PlayTweens(tweens, true, false, true);
    while (MustWait()) co_await Wait::NextFrame();
    const AccExpNotiTask task = *currentTask;
    isOnScreen = true;
    txtDesc->SetText(
        ToUpper(ConfigManager::CONFIG_Game["accountExpDesc"][EnumName(task.acType)][task.index].ToString()));
    txtExp->SetText(Format("+ {} EXP", task.exp));
    ShowLevel(task.oldExp);
    if (task.autoHideTime > 0) autoHide = After(task.autoHideTime, [this] { Hide(); });
    Utils::PlayTweens(tweens, true, true, true);
}

void AccExpNotification::Hide() {
    autoHide.Stop();
    isOnScreen = false;
    currentTask.reset();
    if (queue.empty()) return Utils::PlayTweens(tweens, true, false, true);
    // Notices raised as A, B, C while A shows or waits come up as A, C, B.
    const AccExpNotiTask latest = queue.back();
    queue.pop_back();
    Show(latest);
}

void AccExpNotification::OnFrame() {
    if (isOnScreen && GUIManager2::IsAnyPopUpOpen()) return Hide();
    // A lesson that starts a step takes the place back, and the notice shows whole once the step is over.
    if (isOnScreen && TutorialManagerGUI::IsStepRunning()) {
        // The task stays current, unlike on a popup, so later gains still queue behind it. The old
        // timer must stop, or it would hide the notice while it waits.
        autoHide.Stop();
        isOnScreen = false;
        Run(ShowInTurn());
    }
}

void AccExpNotification::OnDeactivate() {
    // Its routine and timer have died with it, so what has not been on screen yet goes over to the next menus.
    if (currentTask && !isOnScreen) carried.push_back(*currentTask);
    carried.insert(carried.end(), queue.begin(), queue.end());
    currentTask.reset();
    queue.clear();
    isOnScreen = false;
}

void AccExpNotification::ShowCarried() {
    const Ref<AccExpNotification> notice = instance();
    if (!notice) return;
    // The exchange empties the list first, so each notice is raised once.
    for (const AccExpNotiTask& task : std::exchange(carried, {})) notice->Show(task);
}

bool AccExpNotification::IsBusy() const { return currentTask || (IsActive() && cg->alpha > 0); }

bool AccExpNotification::IsShowing() const { return isOnScreen || (IsActive() && cg->alpha > 0); }

void AccExpNotification::OnFinishHide() {
    // A waiting notice may be invisible too, and deactivating the object would end its routine.
    if (cg->alpha <= 0 && !currentTask) SetActive(false);
}

void AccExpNotification::ShowLevel(int oldExp) const {
    const float level = ConfigManager::GetMyAccountLevel();
    const float whole = std::trunc(level);
    // With a level of 5.3 now and 4.8 before, this is -0.2, and below zero means a level was
    // gained; from 5.1 it is 0.1 and none was.
    const float progressBefore = ConfigManager::GetAccountLevel(oldExp) - whole;
    objLevelUp->SetActive(progressBefore < 0);
    progExp->SetProgress(level - whole);
    progExp->subFill->SetFill(progressBefore);
    txtLevel->SetText(whole < ConfigManager::maxAccountLevel ? "LEVEL " + ToText(whole) : "MAX LEVEL");
}
