/*
 * Shows a question and passes the button pressed to its callback, staying open if that callback
 * asks another.
 */
#include "menus/popups/PopUpYesNo.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "menus/GUIManager2.h"

REGISTER_BEHAVIOUR(PopUpYesNo);

void PopUpYesNo::Describe(Fields& fields) {
    PopUpBase2::Describe(fields);
    REQUIRED_FIELDS(type, info);
    ACTIONS(OnClickAnswer);
}

void PopUpYesNo::Show(const std::string& title, const std::string& desc, float inputBlockTime,
                      std::function<void(bool)> onAnswer) {
    Open();
    type->SetText(title);
    info->SetText(desc);
    GUIManager2::instance()->BlockInputFor(inputBlockTime);
    callback = std::move(onAnswer);
}

void PopUpYesNo::OnClickAnswer(bool yes) {
    // Emptying the member before the call makes each callback run once. If the member is filled
    // again afterwards, the answer must have called `Show`.
    if (const auto onAnswer = std::exchange(callback, nullptr)) onAnswer(yes);
    // The answer may have asked the next question, which must stay up.
    if (!callback) Close();
}
