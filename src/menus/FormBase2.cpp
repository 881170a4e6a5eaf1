/*
 * Opens, closes and fades menu screens and moves between them. Open and Close set the flag and
 * hand over to PlayAnimTransit, which runs a fade made on first use; the end of a fade out
 * deactivates the object. ChangeForm does the move to another form, for BackForm and HomeForm too.
 * It closes the current form kept in GUIManager2, so that must be set before a move.
 */
#include "menus/FormBase2.h"

#include "data/AndroidBridge.h"
#include "data/ExtensionMethods.h"
#include "engine/Engine.h"
#include "engine/animation/TweenAlpha.h"
#include "engine/ui/UiGroup.h"
#include "match/audio/AudioManager.h"
#include "menus/GUIManager2.h"
#include "menus/TopBar.h"
#include "menus/home/FromMainMenu.h"
#include "menus/tutorial/TutorialManagerGUI.h"

REGISTER_BEHAVIOUR(FormBase2);

namespace {

constexpr float kFadeSeconds = 0.3f;

void UnlockTopBar() { TopBar::instance()->lockObj->SetActive(false); }

}  // namespace

void FormBase2::Describe(Fields& fields) {
    OPTIONAL_FIELDS(useTransitEffect, requiresTopOnOpen, escapeKeyBack, backForm, tabOpen, tabObject);
    ACTIONS(Open, Close, ChangeForm, BackForm, HomeForm, changeTab);
}

bool FormBase2::ProcessKey(Key key) {
    if (key != Key::Escape || !IsRunning() || !escapeKeyBack) return false;
    AudioManager::OnButtonClick();
    OnBackKey();
    return true;
}

void FormBase2::OnBackKey() { TopBar::instance()->BackForm(); }

void FormBase2::Open() {
    // Set before the activation, since a Close from within OnActivate clears it; set afterwards,
    // it would undo that Close.
    isOpened = true;
    SetActive(true);
    callback_onClose = nullptr;
    // The activation may have closed the screen again.
    if (!isOpened) return;
    // It fades in with the pictures that are ready; each of the others comes in whole as soon as its copy is up.
    // The home screen has asked ahead for those of the screens it leads to.
    PlayAnimTransit(true);
}

void FormBase2::OpenWithCallback(std::function<void()> onClose) {
    Open();
    // Stored after Open, which drops the callback of an earlier opening, and not at all if the
    // activation closed the screen.
    if (isOpened) callback_onClose = std::move(onClose);
}

void FormBase2::Close() {
    isOpened = false;
    // Taken out of the member before the call, so a Close from inside the callback can't run it
    // again.
    if (const auto onClose = std::exchange(callback_onClose, nullptr)) onClose();
    PlayAnimTransit(false);
}

Ref<UiGroup> FormBase2::cg_form() const { return Object()->GetOrAdd<UiGroup>(); }

void FormBase2::PlayAnimTransit(bool opening) {
    cg_form()->blocksTouches = opening;
    if (!useTransitEffect) {
        cg_form()->alpha = opening ? 1 : 0;
        if (!opening) SetActive(false);
        return;
    }
    // A first fade that closes a visible screen starts from full alpha; otherwise it starts from
    // 0.
    if (!twnAlpha_form) AddFade(!opening && IsActiveSelf());
    twnAlpha_form->Play(opening);
}

void FormBase2::AddFade(bool isShowing) {
    twnAlpha_form = Object()->Add<TweenAlpha>();
    twnAlpha_form->from = 0;
    twnAlpha_form->to = 1;
    twnAlpha_form->duration = kFadeSeconds;
    EaseIn(twnAlpha_form->curve);
    twnAlpha_form->SetProgress(isShowing ? 1 : 0);
    twnAlpha_form->onFinished.Connect(this, [this] { OnFinished_twnAlpha_form(); });
}

void FormBase2::OnFinished_twnAlpha_form() {
    if (cg_form()->alpha <= 0) SetActive(false);
}

void FormBase2::ChangeForm(Ref<FormBase2> formNext, int tabOpening) {
    UnlockTopBar();
    if (!formNext) return;
    // Cleared before the next form opens, so that a back target set during its activation
    // survives.
    TopBar::backFormSpec = nullptr;
    TopBar::backTab = 0;

    const Ref<GUIManager2> menus = GUIManager2::instance();
    // First, because closing the last popup over the home screen hides the back button.
    menus->ClearPopUpStack();
    const bool toHome = formNext == menus->fromMainMenu;
    if (toHome || GUIManager2::formCurrent == menus->fromMainMenu) menus->ShowBackHome(!toHome);

    GUIManager2::formCurrent->Close();
    GUIManager2::formLast = std::exchange(GUIManager2::formCurrent, formNext);
    // Set before Open, so OnActivate already sees the page.
    formNext->tabOpen = tabOpening;
    formNext->Open();
}

void FormBase2::BackForm() {
    UnlockTopBar();
    GUIManager2::instance()->ClearPopUpStack();
    const Ref<FormBase2> target = GUIManager2::formCurrent->backForm;
    if (!target) return;
    ChangeForm(target);
    TutorialManagerGUI::OnFinishAction(TutorialActionGUI::GoBack);
}

void FormBase2::HomeForm() {
    AndroidBridge::ShowAd();
    ChangeForm(GUIManager2::instance()->fromMainMenu);
    TutorialManagerGUI::OnFinishAction(TutorialActionGUI::GoHome);
}

void FormBase2::changeTab(int index) {
    GUIManager2::instance()->ClearPopUpStack();
    FormBase2& form = *GUIManager2::formCurrent;
    if (!HasIndex(form.tabObject, index)) return;
    // tabOpen counts from 1 and index from 0: with tabOpen 2 and index 0, page 0 is shown, page 1
    // hidden and tabOpen becomes 1. With tabOpen 0, shown is -1 and no page is hidden.
    const int shown = form.tabOpen - 1;
    At(form.tabObject, index)->SetActive(true);
    if (shown != index && HasIndex(form.tabObject, shown)) At(form.tabObject, shown)->SetActive(false);
    form.tabOpen = index + 1;
}
