#pragma once

#include "menus/FormBase2.h"

class Image;
class Text;
class UiRect;

/// The bar above every form: the player, the three purses, and the back action of the whole menu.
class TopBar : public FormBase2 {
public:
    static Ref<TopBar> instance() { return Utils::Instance<TopBar>(); }
    /// Where the next back action leads in place of the form's own `backForm`: to this form, or with none to this
    /// page of the current one, counted from 1. Every change of form clears both.
    static inline Ref<FormBase2> backFormSpec;
    static inline int backTab = 0;

    /// Covers the bar while a screen's inner panel is open. Every navigation hides it.
    Ref<SceneObject> lockObj;
    Ref<Image> imageUser;
    Ref<Text> textUserName;
    Ref<UiRect> goldObj, diamondObj, repObj;
    Ref<SceneObject> buttonBack_16_9, buttonHome_16_9, buttonBack_4_3, buttonHome_4_3;

    void Describe(Fields& fields) override;
    void OnActivate() override;
    void OnFocus(bool hasFocus) override;

    /// Closes the top popup, or else goes back.
    void BackForm() override;
    /// Reads the purses from the save, after `delay` of game time.
    void RefreshResource(float delay = 0);
    void ActualRefreshResource();
    /// As of the last refresh.
    int getGold() const { return gold; }
    int getDiamond() const { return diamond; }
    int getRep() const { return rep; }
    void LoadLevelAccount() const;
    static void RefreshDiamondSale();

    static void OpenPopUpSetting();
    static void OpenPopUpUserInfo();
    static void OpenPopUpBuyGold();
    static void OpenPopUpBuyDiamond();
    static void OpenPopUpRep();

private:
    void ShowPlayer() const;
    void ShowPurses();
    void FitScreenShape() const;

    Ref<SceneObject> objBonusDiamond;
    Ref<Text> goldText, diamondText, repText;
    Ref<Text> textLevel;
    Ref<Image> imageExp;
    int gold = 0, diamond = 0, rep = 0;
};
