#include "menus/PopUpBase2.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/UiGroup.h"
#include "menus/GUIManager2.h"
#include "menus/home/FromMainMenu.h"

REGISTER_BEHAVIOUR(PopUpBase2);

namespace {

/// How long a popup that opened by itself takes no touch: about its fade in, the time a touch aimed at what was under
/// it needs to land.
constexpr float kUnseenSeconds = 0.35f;

/// A touch or a key of this frame, which whatever opens now answers.
bool IsPlayersDoing() {
    if (Input::PointerPressed() || Input::PointerReleased()) return true;
    for (int key = 0; key < kKeyCount; ++key) {
        if (Input::KeyPressed(static_cast<Key>(key))) return true;
    }
    return false;
}

}  // namespace

void PopUpBase2::Describe(Fields& fields) {
    FormBase2::Describe(fields);
    OPTIONAL_FIELDS(isFullScreen, backPopUp);
}

void PopUpBase2::Open() {
    if (GUIManager2::instance() && GUIManager2::instance()->WaitsItsTurn(this)) return;
    FormBase2::Open();
    if (!isOpened) return;
    TakeTouchesOnceSeen();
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

void PopUpBase2::TakeTouchesOnceSeen() {
    const bool isAsked = IsPlayersDoing();
    cg_form()->interactable = isAsked;
    if (!isAsked) After(kUnseenSeconds, [this] { cg_form()->interactable = true; });
}

void PopUpBase2::OnFinished_twnAlpha_form() {
    FormBase2::OnFinished_twnAlpha_form();
    if (cg_form()->alpha >= 1) GUIManager2::CheckFullScreen();
}
