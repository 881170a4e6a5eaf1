/*
 * Puts a question and its callback on one panel, and passes the button pressed to that callback
 * before closing.
 */
#include "menus/popups/PopUpMisc.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"

REGISTER_BEHAVIOUR(PopUpMisc);

void PopUpMisc::Describe(Fields& fields) {
    REQUIRED_FIELDS(txtTitle, txtDesc);
    ACTIONS(Open, Close, OnClickYes, OnClickNo);
}

// An empty callback is allowed: `Reply` then only closes the panel. `OnDeactivate` drops the
// callback, so it serves a single showing.
void PopUpMisc::ShowPopUp(const std::string& title, const std::string& desc, std::function<void(bool)> callback) {
    txtTitle->SetText(title);
    txtDesc->SetText(desc);
    Answer = std::move(callback);
    Open();
}

void PopUpMisc::Open() {
    isOpened = true;
    SetActive(true);
}

void PopUpMisc::Close() {
    isOpened = false;
    SetActive(false);
}

void PopUpMisc::Reply(bool yes) {
    // The answer may close this panel, which drops the stored callback while it runs.
    if (const auto answer = Answer) answer(yes);
    Close();
}
