/*
 * Starts a device login as soon as it opens and handles the answer. A known user goes straight on,
 * while a new one first confirms a name, which is sent to the server. Both paths end in the same
 * step, which saves the name, shows it in the top bar, opens the next screen and closes the popup.
 */
#include "arena/popups/PopUpLoginFB.h"

#include "arena/FirebaseMP.h"
#include "arena/User.h"
#include "arena/screens/FormFightArena.h"
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "menus/FormBase2.h"
#include "menus/GUIManager2.h"
#include "menus/TopBar.h"
#include "menus/home/FormFight.h"
#include "menus/home/FromMainMenu.h"
#include "menus/popups/PopUpLoading.h"
#include "menus/popups/PopUpWarning.h"
#include "progression/profile/PopUpUserInfo.h"

REGISTER_BEHAVIOUR(PopUpLoginFB);

namespace {

constexpr int kNameTab = 1;
constexpr int kShortestName = 3, kLongestName = 18;

// The first match decides: the fight screen leads to the arena lobby, an open profile to its
// avatar tab or rename popup, and the home screen to the pending form. In the other cases the
// pending form is kept.
void OpenPendingScreen(bool mayRename) {
    if (FormFight::instance()->IsActive()) return FormBase2::ChangeForm(FormFightArena::instance());
    const Ref<PopUpUserInfo> profile = PopUpUserInfo::instance();
    profile->textUserName->SetText(ConfigManager::DATA_GAMESAVE["nameAccount"].ToString());
    if (profile->IsActive()) {
        if (profile->isChangeAvatar) return profile->OpenTabChangeAvatar();
        if (mayRename) profile->OpenPopupRename();
        return;
    }
    if (!GUIManager2::instance()->fromMainMenu->IsActive() || GUIManager2::isFirstLoad) return;
    if (const Ref<FormBase2> pending = std::exchange(PopUpLoginFB::formToOpen, nullptr)) pending->Open();
}

}  // namespace

void PopUpLoginFB::Describe(Fields& fields) {
    PopUpBase2::Describe(fields);
    REQUIRED_FIELDS(inputField);
    ACTIONS(LoginDevice, LoginFacebook, ApplyNameAccount);
}

void PopUpLoginFB::OnActivate() {
    for (const Ref<SceneObject>& tab : tabObject) tab->SetActive(false);
    inputField->limit = kLongestName;
    LoginDevice();
}

void PopUpLoginFB::Login(AuthMethod method, const std::string& methodWord) {
    FirebaseMP::Login(WhileAlive([this](bool isSuccessful, bool isNewUser) { OnFinishLogin(isSuccessful, isNewUser); }),
                      method);
    // Held here until the login succeeds, so the save never records a method that failed.
    loginType = methodWord;
    PopUpLoading::instance()->SetActive(true);
    // The sign over the popup is the one message of the wait.
    PopUpLoading::instance()->SetMessage("正在连接服务器…");
}

void PopUpLoginFB::OnFinishLogin(bool isSuccessful, bool isNewUser) {
    Log::Info(Format("ONFINISHLOGIN success:{} newUser:{}", Json(isSuccessful).ToString(), Json(isNewUser).ToString()));
    PopUpLoading::instance()->SetActive(false);
    if (!isSuccessful) return Log::Info("COULD NOT LOG IN");
    if (!ConfigManager::isTest) ConfigManager::DATA_GAMESAVE.Set("loginMethod", loginType);
    // A returning user may be offered a rename on the profile; a new one has just typed a name, so
    // that path passes false.
    if (!isNewUser) return Finish(FirebaseMP::myUser->name, true);
    At(tabObject, kNameTab)->SetActive(true);
    inputField->SetText(FirebaseMP::myUser->name);
    // The name is what this tab asks for, so typing goes into it at once.
    inputField->BeginEdit();
}

void PopUpLoginFB::ApplyNameAccount() {
    const std::string name = inputField->GetText();
    // Counts characters, not bytes: a name of two Chinese characters takes 6 bytes in UTF-8 but is
    // still too short. The upper limit is set on the input field at opening.
    if (Count(DecodeUtf8(name)) < kShortestName)
        return PopUpWarning::instance()->Show("异常", "名称必须在3到18个字符之间。");
    PopUpLoading::instance()->SetActive(true);
    FirebaseMP::SetUserNameAva(name, ConfigManager::DATA_GAMESAVE["avatar"].ToString()).Then(this, [this, name](bool) {
        PopUpLoading::instance()->SetActive(false);
        Finish(name, false);
    });
}

void PopUpLoginFB::Finish(const std::string& name, bool mayRename) {
    // Saved before the next screen opens, because the profile reads its name from the save.
    ConfigManager::DATA_GAMESAVE.Set("nameAccount", name);
    TopBar::instance()->textUserName->SetText(name);
    OpenPendingScreen(mayRename);
    if (isOpened) Close();
}
