#pragma once

#include <vector>

#include "menus/PopUpBase2.h"

class CardHero;
class FactoryObject;
class Image;
class InputField;
class Text;
class Toggle;
class UiRect;
class VipPanel;

/// The player's profile, in three pages. Each section below has a source file of its name in popup/.
class PopUpUserInfo : public PopUpBase2 {
public:
    // ---- Information ----

    static Ref<PopUpUserInfo> instance() { return Utils::Instance<PopUpUserInfo>(); }
    Ref<Text> textUserName;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnActivate() override;
    /// Shows the page that the VIP switch selects.
    void OpenTabVip();

    // ---- Vip ----

    /// Compares the player's level with this one, from 1 to 10.
    void ClickToVip(int index) const;
    void OpenPopUpBuyDiamond();

    // ---- Identity ----

    /// What to take up again after a login: the avatar page, or else renaming.
    bool isChangeAvatar = false;

    /// These two ask a player who is not signed in to log in first.
    void OpenPopupRename();
    void OpenTabChangeAvatar();
    void ApplyNameAccount();
    void ClosePopupRename() const;
    void ClickToAvatar(const Ref<CardHero>& cardAvatar);
    void ChangeAvatar();

protected:
    /// Closes the rename panel before the popup.
    void OnBackKey() override;

private:
    /// Positions in `tabObject`.
    enum Page { kInformationPage, kVipPage, kAvatarPage };

    void ShowPage(Page page) const;
    void ShowAccountLevel() const;
    void ShowVipBadge() const;
    void ShowBestHeroes() const;
    void ShowStatistics() const;
    void PrepareVip();
    void ShowVipProgress(int shownLevel) const;
    void ShowIdentity();
    void BuildAvatarCards();

    Ref<Image> imageUser, imageExp, imageVip;
    Ref<Text> textLevel, textExp, textVip;
    /// For a player without VIP: the captions of the switch, off and on.
    Ref<SceneObject> getVipObj, textBack;
    Ref<Toggle> buttonVip;
    std::vector<Ref<Image>> imagesBestHero;
    Ref<Text> textHeroes, textTotalPower, textGalaxyFights, textGalaxyWinrate, textVersusFights, textVersusWinrate,
        textMaxVersusWinStreak, textDailyQuestsFinished, textArenaSoloRank, textArenaTeamRank;

    /// The player's level when the popup opened.
    int indexMyVip = 0;
    std::vector<Ref<Text>> listButtonVip;
    Ref<SceneObject> activeVip, buttonBuyDiamond;
    Ref<UiRect> vipBar;
    Ref<Text> textDiamond;
    Ref<VipPanel> infoVipLeft, infoVipRight;

    Ref<FactoryObject> listAllAvatar;
    Ref<CardHero> cardAvatarSelect;
    Ref<SceneObject> popup_Rename;
    Ref<InputField> inputField;
};
