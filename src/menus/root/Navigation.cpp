/*
 * Keeps the open popups in a stack whose back has the focus, and a separate line of popups that
 * wait for the stack to empty. Opening one moves it to the back and adjusts the sibling order of
 * popup and top bar; closing one gives the focus to the new back. Keys are offered to the popups
 * from the top down, then to the current form. Input can also be shut off as a whole, for good or
 * for a time.
 */
#include "data/InputManager.h"
#include "engine/Engine.h"
#include "menus/GUIManager2.h"
#include "menus/PopUpBase2.h"
#include "menus/TopBar.h"
#include "menus/home/FromMainMenu.h"

namespace {

bool FillsScreen(const Ref<PopUpBase2>& popUp) { return popUp && popUp->isOpened && popUp->isFullScreen; }

}  // namespace

bool GUIManager2::ProcessKey(Key key) {
    // Walks a copy, because a popup that handles the key may close and so change `popUpStack`.
    const std::vector<Ref<PopUpBase2>> topFirst(popUpStack.rbegin(), popUpStack.rend());
    for (const Ref<PopUpBase2>& popUp : topFirst) {
        if (popUp && popUp->ProcessKey(key)) return true;
    }
    return formCurrent && formCurrent->ProcessKey(key);
}

void GUIManager2::AddToPopUpStack(const Ref<PopUpBase2>& popUp) {
    // A popup opened again while on top is not told that it lost the focus.
    if (!popUpStack.empty() && popUpStack.back() != popUp) popUpStack.back()->OnUnfocused();
    // Keeps each popup in the stack once: with A and B open, opening A again gives B, A.
    RemoveFirst(popUpStack, popUp);
    popUpStack.push_back(popUp);
    popUp->OnFocused();
    if (popUp->requiresTopOnOpen) RaiseAboveOpenPopUps(popUp);
    PlaceTopBar();
}

void GUIManager2::RaiseAboveOpenPopUps(const Ref<PopUpBase2>& popUp) const {
    const Ref<SceneObject> raised = popUp->Object();
    for (const Ref<PopUpBase2>& other : popUpStack) {
        // Sibling indices compare only under the same parent.
        if (other->Object()->Parent() != raised->Parent()) continue;
        raised->SetSiblingIndex(std::max(raised->SiblingIndex(), other->Object()->SiblingIndex()));
    }
}

void GUIManager2::PlaceTopBar() const {
    const Ref<SceneObject> bar = topBar->Object();
    // Starting from the first place forgets where earlier popups had lifted the bar; the loop then
    // lifts it only for the full-screen ones still open.
    bar->MoveToFirst();
    for (const Ref<PopUpBase2>& popUp : popUpStack) {
        if (!FillsScreen(popUp) || popUp->Object()->Parent() != bar->Parent()) continue;
        bar->SetSiblingIndex(std::max(bar->SiblingIndex(), popUp->Object()->SiblingIndex()));
    }
}

void GUIManager2::RemoveFromPopUpStack(const Ref<PopUpBase2>& popUp) {
    RemoveFirst(popUpStack, popUp);
    // The back is told even if the popup removed lay deeper, so `OnFocused` can reach one that had
    // the focus already.
    if (!popUpStack.empty()) popUpStack.back()->OnFocused();
}

// True means that the caller must not open the popup now. It only makes popups wait while
// `turnTaking` is not zero.
bool GUIManager2::WaitsItsTurn(const Ref<PopUpBase2>& popUp, std::function<void()> show) {
    const auto isThis = [&](const InLine& waiting) { return waiting.popUp == popUp; };
    // Asked for again from elsewhere, it leaves the line and opens now.
    if (turnTaking == 0) {
        std::erase_if(popUpsInLine, isThis);
        return false;
    }
    // Asked for twice, a popup keeps its first place and its first `show`; the later one is
    // dropped.
    if (std::ranges::any_of(popUpsInLine, isThis)) return true;
    // With nothing open or waiting there is no one to wait for, and a popup already open may
    // change what it shows.
    if ((popUpStack.empty() && popUpsInLine.empty()) || Contains(popUpStack, popUp)) return false;
    popUpsInLine.push_back({popUp, std::move(show)});
    return true;
}

void GUIManager2::OpenNextInLine() {
    if (!popUpStack.empty() || popUpsInLine.empty()) return;
    const InLine next = std::move(popUpsInLine.front());
    // Taken out before it is shown: still in line, a `show` that asks `WaitsItsTurn` while turns
    // are taken would be told to wait again.
    popUpsInLine.pop_front();
    if (!next.popUp) return;
    if (next.show) {
        next.show();
    } else {
        next.popUp->Open();
    }
}

void GUIManager2::ClearPopUpStack() {
    // Emptied first, so that no waiting popup opens once the stack is empty.
    popUpsInLine.clear();
    for (const Ref<PopUpBase2>& popUp : std::vector(popUpStack)) {
        // Closing one popup may close another, as the credits do with the settings, so each is
        // looked up again in the live stack.
        if (!popUp || !Contains(popUpStack, popUp)) continue;
        popUp->backPopUp = nullptr;
        popUp->Close();
        // The store's first close may only go back a shelf, which would leave it standing over the next form.
        if (popUp->isOpened) popUp->Close();
    }
}

bool GUIManager2::CloseLastPopUp() {
    if (popUpStack.empty() || !popUpStack.back()) return false;
    popUpStack.back()->Close();
    return true;
}

void GUIManager2::CheckFullScreen() {
    if (!instance()) return;
    const Ref<FromMainMenu> home = instance()->fromMainMenu;
    // Home's content is on only while home is the current form and no open popup fills the screen.
    home->container->SetActive(formCurrent == home && std::ranges::none_of(instance()->popUpStack, FillsScreen));
}

void GUIManager2::ShowBackHome(bool shown) const {
    buttonBackHome->SetActive(shown);
    buttonUserInfo->SetActive(!shown);
}

void GUIManager2::SetInputBlock(bool blocked) {
    isInputBlocked = blocked;
    inputBlocker->SetActive(blocked);
    InputManager::isKeysEnabled = !blocked;
}

void GUIManager2::BlockInputFor(float blockTime) {
    // The block ends by a timer, so none is set for a time of zero or while the time scale is
    // zero.
    if (blockTime <= 0 || Time::Scale() <= 0) return;
    SetInputBlock(true);
    After(blockTime, [this] { SetInputBlock(false); });
}
