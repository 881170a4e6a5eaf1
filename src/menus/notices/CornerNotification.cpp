#include "menus/notices/CornerNotification.h"

#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "menus/GUIManager2.h"
#include "menus/notices/AccExpNotification.h"

REGISTER_BEHAVIOUR(CornerNotification);

void CornerNotification::Describe(Fields& fields) {
    REQUIRED_FIELDS(txtTitle, txtDesc, tweens, cg);
    ACTIONS(Show, OnFinishHide);
}

void CornerNotification::Show(const std::string& title, const std::string& desc, float autoHideTime) {
    SetActive(true);
    ++waiting;
    Run(ShowInTurn(title, desc, autoHideTime));
}

bool CornerNotification::MustWait() {
    const Ref<AccExpNotification> experience = AccExpNotification::instance();
    return GUIManager2::IsAnyPopUpOpen() || (experience && experience->IsShowing());
}

Routine CornerNotification::ShowInTurn(std::string title, std::string desc, float autoHideTime) {
    while (MustWait()) co_await Wait::NextFrame();
    --waiting;
    isOnScreen = true;
    txtTitle->SetText(title);
    txtDesc->SetText(desc);
    if (autoHideTime > 0) After(autoHideTime, [this] { Hide(); });
    Utils::PlayTweens(tweens, false, true, true);
}

void CornerNotification::Hide() {
    isOnScreen = false;
    Utils::PlayTweens(tweens, false, false, true);
}

void CornerNotification::OnFrame() {
    if (isOnScreen && GUIManager2::IsAnyPopUpOpen()) Hide();
}

bool CornerNotification::IsBusy() const { return waiting > 0 || IsShowing(); }

bool CornerNotification::IsShowing() const { return isOnScreen || (IsActive() && cg->alpha > 0); }

void CornerNotification::OnFinishHide() {
    if (cg->alpha <= 0 && waiting == 0) SetActive(false);
}
