/*
 * Shows corner notices, the first raised first. Each `Show` adds a notice to `waiting` and starts
 * one routine, which waits for the place and then takes the front notice, so waiting notices and
 * waiting routines must stay equal in number. `OnFrame` clears the screen for a popup, or calls
 * `GiveWay` for a lesson.
 */
#include "menus/notices/CornerNotification.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "menus/GUIManager2.h"
#include "menus/notices/AccExpNotification.h"
#include "menus/notices/NoticePlace.h"
#include "menus/tutorial/TutorialManagerGUI.h"

REGISTER_BEHAVIOUR(CornerNotification);

void CornerNotification::Describe(Fields& fields) {
    REQUIRED_FIELDS(txtTitle, txtDesc, tweens, cg);
    ACTIONS(Show, OnFinishHide);
}

void CornerNotification::Show(const std::string& title, const std::string& desc, float autoHideTime) {
    SetActive(true);
    waiting.push_back({title, desc, autoHideTime});
    Run(ShowInTurn());
}

bool CornerNotification::MustWait() {
    const Ref<AccExpNotification> experience = AccExpNotification::instance();
    return NoticePlace::IsTaken() || (experience && experience->IsShowing());
}

// Each routine stands for one waiting notice; whichever goes on first takes the first raised.
Routine CornerNotification::ShowInTurn() {
    while (MustWait()) co_await Wait::NextFrame();
    shown = waiting.front();
    waiting.pop_front();
    isOnScreen = true;
    txtTitle->SetText(shown.title);
    txtDesc->SetText(shown.desc);
    // Finished timers are dropped here, or the list would grow with each timed notice.
    std::erase_if(autoHides, [](const RoutineHandle& timer) { return !timer.IsRunning(); });
    // A timer hides whatever shows: with A put up at 0 seconds for 3 and B at 2 seconds for 5, B
    // goes at 3.
    if (shown.autoHideTime > 0) autoHides.push_back(After(shown.autoHideTime, [this] { Hide(); }));
    Utils::PlayTweens(tweens, false, true, true);
}

void CornerNotification::Hide() {
    isOnScreen = false;
    Utils::PlayTweens(tweens, false, false, true);
}

void CornerNotification::OnFrame() {
    if (isOnScreen && GUIManager2::IsAnyPopUpOpen()) return Hide();
    if (isOnScreen && TutorialManagerGUI::IsStepRunning()) GiveWay();
}

// The step takes the place back; what was on screen waits first in line and then shows whole.
void CornerNotification::GiveWay() {
    // A timer left running would cut short the notice's second showing.
    for (const RoutineHandle& timer : std::exchange(autoHides, {})) timer.Stop();
    Hide();
    // It is in line before the fade-out ends, so that `OnFinishHide` finds it and keeps the object
    // active for the routine.
    waiting.push_front(shown);
    Run(ShowInTurn());
}

void CornerNotification::OnDeactivate() {
    // The waiting routines have died with it, so their notices go over to the next menus.
    carried.insert(carried.end(), waiting.begin(), waiting.end());
    // An entry left behind would have no routine of its own.
    waiting.clear();
    isOnScreen = false;
}

void CornerNotification::ShowCarried() {
    const Ref<CornerNotification> notice = instance();
    if (!notice) return;
    for (const Notice& each : std::exchange(carried, {})) notice->Show(each.title, each.desc, each.autoHideTime);
}

bool CornerNotification::IsBusy() const { return !waiting.empty() || IsShowing(); }

bool CornerNotification::IsShowing() const { return isOnScreen || (IsActive() && cg->alpha > 0); }

void CornerNotification::OnFinishHide() {
    if (cg->alpha <= 0 && waiting.empty()) SetActive(false);
}
