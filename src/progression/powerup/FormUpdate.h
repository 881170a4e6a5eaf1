#pragma once

#include <string>
#include <vector>

#include "menus/FormBase2.h"

class Button;
class CardCube;
class EmblemBase;
class FactoryObject;
class Hero2DAnim;
class Image;
class IndexUpdate;
class InputField;
class ListItemIcon;
class PopUpRankUp;
class PopUpUpgradeIndex;
class ScrollView;
class Sprite;
class Text;
class Tween;
class TweenAlpha;
class UiGroup;
class UiRect;

/// The power-up screen, where the player spends on one unlocked hero. Each section below has a source file of its name
/// in screen/.
class FormUpdate : public FormBase2 {
public:
    // ---- Frame ----

    static Ref<FormUpdate> instance() { return Utils::Instance<FormUpdate>(); }
    static constexpr int kUpgradeTab = 0, kEmblemTab = 1, kRankTab = 2;
    /// The hero that is shown; set it before changing to this form.
    static inline std::string idHeroActive;

    /// Of a strip of so many stars.
    static Vec2 StarsSize(int count) { return {40.0f * static_cast<float>(count), 48}; }

    Ref<SceneObject> emblemHide;
    Ref<TweenAlpha> buttonSkills_L;

    void Describe(Fields& fields) override;
    /// Refreshes the whole screen, and may be called again while it shows.
    void OnActivate() override;
    void TurnOnUpgrade();
    void TurnOnEmblem();
    void TurnOnRank();
    /// Toggles the detail table, unless a rank-up waits on the rank tab.
    void EnableHeroDetail();
    /// Toggles the skill table.
    void EnableSkill(bool offTableHeroDetail);
    void EndTweenAlpha(Ref<UiGroup> canvasGroup) const;

    // ---- Stats ----

    std::vector<Ref<IndexUpdate>> indexUpdate;
    Ref<PopUpUpgradeIndex> popUpUpgradeIndex;

    void LoadDataUpgrade() const;
    void LoadHeroDetail() const;
    void ShowPower(const std::string& caption) const;
    void OpenPopUpUpgradeIndex(Ref<IndexUpdate> row) const;

    // ---- Experience ----

    void LoadExp();
    void LoadTableItemExp();
    /// Below 0 it takes the first item that the player owns.
    void SelectItemExp(int idItem);
    void OpenTableItemExp() const;
    void CloseTableItemExp() const;
    void UpgradeExp();
    void ButtonAddAmountItem();
    void ButtonSubAmountItem();
    void InputFieldEdit();
    /// Repeats the + or - step until `EndDragFormUpgrade`.
    void BeginDragFormUpgrade(bool isButtonAdd);
    void EndDragFormUpgrade();
    void LoadCostUpgrade();
    void OpenPopUpRankUp() const;

    // ---- Skills ----

    std::vector<Ref<CardCube>> skillList;

    /// Also unlocks each skill whose requirements are met.
    void LoadTableSkill() const;
    /// Flashes the stats that a locked skill asks for.
    void ClickToUnlock(Ref<CardCube> skillUnlock) const;

    // ---- Emblems ----

    std::vector<Ref<EmblemBase>> emblemList;

    void UpdateEmblem();
    /// Both save the game.
    void UsingEmblem(Ref<EmblemBase> emblem);
    void UnequipEmblem();

private:
    void SelectTab(int tab);
    void ClearForTab();
    void SetDetailShown(bool isShown) const;
    void FitScreenShape();

    Ref<Hero2DAnim> h2a;
    Ref<Image> iconHeroClass;
    Ref<Text> textHeroClass, textPower;
    Ref<SceneObject> upgradeHide, upgradeActive, emblemActive, rankHide, rankActive, emblemHideContainer;
    Ref<TweenAlpha> tableHeroDetail, tableSkill, buttonSkills_R;
    Ref<SceneObject> activeHeroDetail;
    bool isTableSkill = false;
    Ref<SceneObject> heroAndEmblemFull, IndexHeroObj, heroRankObj1, heroRankObj2, textNameTableItemExp, emblemUsingObj;
    Ref<UiRect> listItemExpObj;
    /// About 0 at 4:3 and 1 at 16:9.
    float rateScreen = 1;

    void ShowEmblemBonus(const std::string& key, float percent) const;

    Ref<Text> nameHero, healthHero, manaHero, defenseHero, resistanceHero, speedHero, meleeAttackHero, rangeAttackHero,
        critRateHero, critDamageHero, manaRegen;

    Ref<ListItemIcon> ItemSlot(int index) const;
    void HighlightSlot(int index, bool isSelected) const;
    void ShowRankState() const;
    void ShowGain();
    Routine RepeatAmountStep();

    int levelShow = 0, idItemSelect = -1, amountItem = 0, costUpgrade = 0, maxAmountItem = 0;
    /// The fractional level that the experience reaches.
    float levelHide = 0;
    bool isDragButtonAdd = false, isDragButtonSub = false;
    Ref<Image> expHeroImage, expHeroImageFull, expCurrentCore, expNextCore;
    Ref<Text> expHeroText, textExp, textCostUpgrade;
    Ref<UiRect> starHero;
    Ref<SceneObject> rankUpIcon, levelHeroRankObj, expHeroRankObj, itemSelectHeroRankObj, starMaxObj, starNotMaxObj,
        expFullCore, buttonRankUpActive, buttonRankUpHide, BGRankUp, tableItemExp, BGTableItemExp, nullItemExp;
    std::vector<Ref<Image>> listStarCurrent, listStarNext;
    Ref<Sprite> StarActive, StarNull;
    Ref<ListItemIcon> itemSelect;
    Ref<InputField> inputFieldAmountItem;
    Ref<Button> buttonUpgrade;
    Ref<FactoryObject> myItemExp;
    /// By section: first the items without a class, then each class.
    std::vector<Ref<SceneObject>> classItemExp, classItemExpTitle;

    void RestoreEmblem();
    void ShowEmblemInUse(bool isShown) const;

    Ref<FactoryObject> factoryEmblem;
    Ref<EmblemBase> emblemHeroUsing;
    Ref<ScrollView> scrollEmblems;
    Ref<SceneObject> emblemUsingBaseObj, infoEmblemUsingObj;
    Ref<Image> iconItemUsing, iconEmblemFull;
    Ref<Text> textLevelItemUsing, nameEmblemUsing, descEmblemUsing, textPercentItemUsing, textBaseItemUsing;
};
