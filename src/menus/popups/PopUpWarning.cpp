/*
 * Shows a message at once or leaves a retry in the popup line, and runs the caller's callback
 * after closing.
 */
#include "menus/popups/PopUpWarning.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "menus/GUIManager2.h"

REGISTER_BEHAVIOUR(PopUpWarning);

void PopUpWarning::Describe(Fields& fields) {
    PopUpBase2::Describe(fields);
    REQUIRED_FIELDS(type, info, btnFull);
}

void PopUpWarning::Show(const std::string& title, const std::string& desc, float inputBlockTime, bool fullButton,
                        std::function<void()> onClose) {
    // Holds copies of all arguments, because it may run on a later frame, when the caller's
    // strings are gone.
    const auto showLater = [=, this] { Show(title, desc, inputBlockTime, fullButton, onClose); };
    if (GUIManager2::instance() && GUIManager2::instance()->WaitsItsTurn(this, showLater)) return;
    Open();
    type->SetText(ToUpper(title));
    info->SetText(desc);
    GUIManager2::instance()->BlockInputFor(inputBlockTime);
    btnFull->SetActive(fullButton);
    // A call that was put in line has returned before this, so it leaves the callback already
    // stored as it was.
    OnClosePopUp = std::move(onClose);
}

void PopUpWarning::Close() {
    PopUpBase2::Close();
    // A copy, because the callback may show the next message.
    if (const auto onClose = OnClosePopUp) onClose();
}
