/*
 * Guards a wait with a sign that ends itself. Switching it on blocks input, starts the spinner and
 * sets a timer; switching it off lifts the block and restores the message read from the template
 * in `OnCreate`. If the timer runs out first, `TimeOut` goes back a form where allowed, hides the
 * sign and shows a toast.
 */
#include "menus/popups/PopUpLoading.h"

#include "arena/popups/PopUpLeaderBoard.h"
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "menus/GUIManager2.h"
#include "menus/TopBar.h"

REGISTER_BEHAVIOUR(PopUpLoading);

namespace {

constexpr float kTimeOutSeconds = 7;
constexpr float kTurnSeconds = 0.15f;
constexpr float kTurnDegrees = -90;
/// Every wait behind this sign is for the online service, which this build never reaches.
constexpr const char* kNoService = "需要在线服务，目前暂未开放。";

}  // namespace

void PopUpLoading::Describe(Fields& fields) {
    PopUpBase2::Describe(fields);
    REQUIRED_FIELDS(imageLoading);
    OPTIONAL_FIELDS(isBackForm, txtMessage);
}

void PopUpLoading::OnCreate() {
    PopUpBase2::OnCreate();
    // Kept because `SetMessage` overwrites the text, and `OnDeactivate` needs the first wording to
    // put back.
    if (txtMessage) pleaseWait = txtMessage->GetText();
}

void PopUpLoading::OnActivate() {
    GUIManager2::instance()->SetInputBlock(true);
    Run(Rotate(imageLoading));
    After(kTimeOutSeconds, [this] { TimeOut(); });
}

void PopUpLoading::OnDeactivate() {
    SetMessage(pleaseWait);
    if (GUIManager2::instance()) GUIManager2::instance()->SetInputBlock(false);
    if (const auto board = PopUpLeaderBoard::instance(); board && board->IsActive()) board->LoadFalse();
}

void PopUpLoading::SetMessage(const std::string& message) const {
    if (txtMessage) txtMessage->SetText(message);
}

Routine PopUpLoading::Rotate(Ref<SceneObject> spinner) {
    // The angle runs 0, -90, -180 and so on, so a full turn takes four steps, 4 × 0.15 = 0.6
    // seconds.
    for (float degrees = 0;; degrees += kTurnDegrees) {
        spinner->SetLocalEuler({0, 0, degrees});
        co_await Wait::Seconds(kTurnSeconds);
    }
}

void PopUpLoading::TimeOut() {
    // The exchange reads the flag and sets it to true again, so a false skips `BackForm` once and
    // the next time-out goes back as usual.
    if (std::exchange(isBackForm, true)) {
        TopBar::instance()->BackForm();
    } else {
        Log::Info("???Loading:No Back Form");
    }
    SetActive(false);
    ConfigManager::ShowToast(kNoService);
}
