#include "menus/PopUpBase2.h"

#include "engine/Engine.h"
#include "engine/ui/UiGroup.h"
#include "menus/GUIManager2.h"
#include "menus/home/FromMainMenu.h"

REGISTER_BEHAVIOUR(PopUpBase2);

void PopUpBase2::Describe(Fields& fields) {
    FormBase2::Describe(fields);
    OPTIONAL_FIELDS(isFullScreen, backPopUp);
}

void PopUpBase2::Open() {
    FormBase2::Open();
    if (!isOpened) return;
    if (GUIManager2::instance()) GUIManager2::instance()->AddToPopUpStack(this);
    OnFocused();
}

void PopUpBase2::Close() {
    FormBase2::Close();
    const Ref<GUIManager2> menus = GUIManager2::instance();
    if (menus) menus->RemoveFromPopUpStack(this);
    OnUnfocused();
    // A home screen that is only fading out does not count: the next form needs its back button.
    if (menus && menus->popUpStack.empty() && GUIManager2::formCurrent == menus->fromMainMenu)
        menus->ShowBackHome(false);
    if (const Ref<PopUpBase2> previous = std::exchange(backPopUp, nullptr)) previous->Open();
    GUIManager2::CheckFullScreen();
}

void PopUpBase2::OnFinished_twnAlpha_form() {
    FormBase2::OnFinished_twnAlpha_form();
    if (cg_form()->alpha >= 1) GUIManager2::CheckFullScreen();
}
