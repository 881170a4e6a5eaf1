/*
 * Decides whether the request for a rating may appear, counts how often it still may, and handles
 * the player's consent. `Open` either drops the request, opens the popup or starts `OpenInTurn`,
 * which waits for a free screen and then calls `Open` again. The count is kept in the save.
 */
#include "menus/settings/PopUpRateUs.h"

#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "host/Host.h"
#include "match/tutorial/DialogBox.h"
#include "menus/GUIManager2.h"
#include "menus/notices/AccExpNotification.h"
#include "menus/notices/CornerNotification.h"
#include "menus/popups/PopUpWarning.h"
#include "menus/tutorial/TutorialManagerGUI.h"

REGISTER_BEHAVIOUR(PopUpRateUs);

namespace {

void SaveSurveysLeft(int surveys) {
    ConfigManager::DATA_GAMESAVE.Set("surveysLeft", surveys);
    ConfigManager::SaveGame();
}

bool IsTutorialSpeaking() {
    const Ref<TutorialManagerGUI> tutorial = TutorialManagerGUI::instance();
    // The dialog box may not exist yet, which counts as silence.
    return tutorial->dialogBox && tutorial->dialogBox->isShown;
}

bool IsAnotherShown() {
    const Ref<AccExpNotification> expNotice = AccExpNotification::instance();
    const Ref<CornerNotification> corner = CornerNotification::instance();
    return GUIManager2::IsAnyPopUpOpen() || (expNotice && expNotice->IsBusy()) || (corner && corner->IsBusy());
}

}  // namespace

void PopUpRateUs::Describe(Fields& fields) {
    PopUpBase2::Describe(fields);
    ACTIONS(OnClickRate);
}

void PopUpRateUs::Open() {
    const int surveysLeft = ConfigManager::DATA_GAMESAVE["surveysLeft"].ToInt();
    if (surveysLeft <= 0 || !ConfigManager::isAllTutsDone() || IsTutorialSpeaking()) return;
    if (IsAnotherShown() && GUIManager2::instance() && !IsActive()) {
        // Runs on the root, because this popup is not active while it waits.
        GUIManager2::instance()->Run(OpenInTurn(GUIManager2::formCurrent));
        return;
    }
    PopUpBase2::Open();
    // Counted only once the popup is really open, so a request that waits or is dropped costs
    // nothing.
    SaveSurveysLeft(surveysLeft - 1);
}

Routine PopUpRateUs::OpenInTurn(Ref<FormBase2> askedOn) {
    // Only over the screen it was asked on: a player who went on meanwhile, to a fight perhaps, is not stopped.
    while (IsAnotherShown() || GUIManager2::formCurrent != askedOn) co_await Wait::NextFrame();
    // Passes through all the checks again, since the count may have run out or a tutorial may have
    // begun during the wait.
    Open();
}

void PopUpRateUs::OnClickRate() {
    // With zero left, `Open` returns at once from now on, so a player who agreed is not asked
    // again.
    SaveSurveysLeft(0);
    Host::Current().OpenAddress("market://details?id=com.brawlvane.arena");
    Close();
    PopUpWarning::instance()->Show("感谢你！", "我们非常感谢您的反馈，这对我们来说是最有价值的!  ");
}
