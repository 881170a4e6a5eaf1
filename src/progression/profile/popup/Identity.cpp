/*
 * Shows the player's name and avatar and changes them. Both changes take the same path: opening
 * the panel or page requires a signed-in user, applying sends name and avatar together, and the
 * save, this popup and the top bar are updated when the reply arrives. ShowIdentity builds the
 * avatar cards when there are none and afterwards only marks them again.
 */
#include "arena/FirebaseMP.h"
#include "arena/User.h"
#include "arena/popups/PopUpLoginFB.h"
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "menus/FactoryObject.h"
#include "menus/TopBar.h"
#include "menus/cards/CardHero.h"
#include "menus/popups/PopUpLoading.h"
#include "menus/popups/PopUpWarning.h"
#include "progression/profile/PopUpUserInfo.h"

namespace {

// The upper limit is given to the input field when the panel opens, the lower one is checked when
// the name is applied.
constexpr int kShortestName = 3, kLongestName = 18;
constexpr float kSelectedScale = 1.15f;

std::string SavedName() { return ConfigManager::DATA_GAMESAVE["nameAccount"].ToString(); }

std::string SavedAvatar() { return ConfigManager::DATA_GAMESAVE["avatar"].ToString(); }

void MarkSelected(const CardHero& card, bool isSelected) {
    card.activeObj->SetActive(isSelected);
    card.Object()->SetLocalScale(Vec3(isSelected ? kSelectedScale : 1));
}

}  // namespace

// Selects the card of the saved avatar, so a choice that was clicked but not applied is dropped
// when the popup opens again.
void PopUpUserInfo::ShowIdentity() {
    textUserName->SetText(SavedName());
    FirebaseMP::ShowAvatar(imageUser, SavedAvatar());
    if (listAllAvatar->listComponents.empty()) BuildAvatarCards();
    for (const Ref<SceneObject>& object : listAllAvatar->listComponents) {
        const Ref<CardHero> card = object->Get<CardHero>();
        card->usingObj->SetActive(card->idHero == SavedAvatar());
        if (card->idHero == SavedAvatar()) ClickToAvatar(card);
    }
}

void PopUpUserInfo::BuildAvatarCards() {
    const std::vector<std::string> avatars = ConfigManager::CONFIG_Equips["avatars"].Keys();
    listAllAvatar->CreateObj(Count(avatars));
    for (int i = 0; i < Count(avatars); ++i) {
        const Ref<CardHero> card = At(listAllAvatar->listComponents, i)->Get<CardHero>();
        card->idHero = At(avatars, i);
        FirebaseMP::ShowAvatar(card->imageHero, card->idHero);
        card->button->onClick.Connect(this, [this, card] { ClickToAvatar(card); });
        ConfigManager::AttachUIAudio(card->Object());
    }
}

void PopUpUserInfo::OpenPopupRename() {
    // Set before the login check, because the early return leaves this flag as the record of what
    // the player wanted.
    isChangeAvatar = false;
    if (!FirebaseMP::myUser) return PopUpLoginFB::instance()->Open();
    popup_Rename->SetActive(true);
    inputField->limit = kLongestName;
    inputField->SetText(FirebaseMP::myUser->name);
    // The name is what this panel asks for, so typing goes into it at once.
    inputField->BeginEdit();
}

void PopUpUserInfo::ClosePopupRename() const { popup_Rename->SetActive(false); }

void PopUpUserInfo::ApplyNameAccount() {
    const std::string name = inputField->GetText();
    // Counts characters, not bytes: a name of two Chinese characters takes six bytes in UTF-8 but
    // counts as 2 and is refused.
    if (Count(DecodeUtf8(name)) < kShortestName)
        return PopUpWarning::instance()->Show("异常", "名称必须在3到18个字符之间.");
    PopUpLoading::instance()->SetActive(true);
    // The call takes both values, so the saved avatar goes along unchanged. The name is captured
    // by value, so what is saved and shown is what was sent, even if the field's text changes in
    // the meantime.
    FirebaseMP::SetUserNameAva(name, SavedAvatar()).Then(this, [this, name](bool) {
        PopUpLoading::instance()->SetActive(false);
        ConfigManager::DATA_GAMESAVE.Set("nameAccount", name);
        textUserName->SetText(name);
        TopBar::instance()->textUserName->SetText(name);
        ClosePopupRename();
    });
}

void PopUpUserInfo::OpenTabChangeAvatar() {
    isChangeAvatar = true;
    if (!FirebaseMP::myUser) return PopUpLoginFB::instance()->Open();
    // With the avatar page already open, the same button leads back to the page that the VIP
    // switch selects.
    if (At(tabObject, kAvatarPage)->IsActiveSelf()) return OpenTabVip();
    ShowPage(kAvatarPage);
}

void PopUpUserInfo::ClickToAvatar(const Ref<CardHero>& cardAvatar) {
    // The old card is unmarked before the new one is marked. In the other order, a click on the
    // card already selected would leave it unmarked.
    if (cardAvatarSelect) MarkSelected(*cardAvatarSelect, false);
    cardAvatarSelect = cardAvatar;
    MarkSelected(*cardAvatar, true);
}

void PopUpUserInfo::ChangeAvatar() {
    if (!cardAvatarSelect) return;
    const std::string avatar = cardAvatarSelect->idHero;
    PopUpLoading::instance()->SetActive(true);
    FirebaseMP::SetUserNameAva(SavedName(), avatar).Then(this, [this, avatar](bool) {
        PopUpLoading::instance()->SetActive(false);
        ConfigManager::DATA_GAMESAVE.Set("avatar", avatar);
        // Must follow the write to the save: the "in use" mark and the portrait are both taken
        // from the saved avatar.
        ShowIdentity();
        FirebaseMP::ShowAvatar(TopBar::instance()->imageUser, avatar);
        OpenTabVip();
    });
}
