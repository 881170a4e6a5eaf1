#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/StoreCategory.h"
#include "data/Utils.h"
#include "menus/PopUpBase2.h"

class Animator;
class Button;
class ListBase;
class Sprite;
class Text;
class Tween;

/// The store: a column of category tabs, and the shelf of the selected one.
class PopUpStore : public PopUpBase2 {
public:
    static Ref<PopUpStore> instance() { return Utils::Instance<PopUpStore>(); }

    /// The top bar keeps these two counters up to date.
    Ref<Text> txtDestiny, txtGlory;
    Ref<Sprite> spriteBundleCommon, spriteBundleRare;

    void Describe(Fields& fields) override;
    void Open() override;
    /// After a trip to the diamond packs, goes back to the shelf that led there and stays open.
    void Close() override;
    static void OpenOn(StoreCategory category);
    /// For a screen that asks whether to buy more diamonds.
    static void OpenDiamondsIf(bool yes);
    /// Makes one more of the rows that opening the store shows first, its tabs and its first shelf's, while it is
    /// closed; false when all are at hand.
    static bool MakeRowAhead();
    /// Tells the player that they are short of diamonds, and asks whether to buy more.
    static void AskForDiamonds(std::function<void(bool yes)> onAnswer = OpenDiamondsIf,
                               const std::string& question = "你想要更多钻石吗？");

    /// A tab's index is its `StoreCategory`; -1 selects none.
    int selectedCategoryIndex() const { return selectedIndex; }
    void OnClickMenuItem(int index);
    void RenderContent(int categoryIndex);
    /// Plays the entrance animation, if the screen has one.
    void Show() const;

    void OnClickContentItem(int index) const;
    void OnClickRefresh();
    static void OnClickDestiny();
    static void OnClickGlory();
    void OpenCubeDetail() const;
    void CloseCubeDetail() const;

private:
    void BuildTabs();
    int FirstVisibleTab() const;
    void ReplayTabTweens() const;
    void PreparePromoShelf();
    void PrepareLimitedShelf();
    void RenderRows();
    void RefreshCost();
    void ShowRefreshCost(int cost) const;
    void SetTimeLeft() const;
    Routine TickShelf();
    void OnClickRefreshPromo();
    void OnClickRefreshLimitedShop();
    void AnswerBuyDiamond(bool yes);

    Ref<ListBase> listMenu, listContent;
    Ref<Button> btnRefresh;
    Ref<Animator> animShow;
    Ref<Text> txtRefreshCost, txtTimeLeft;
    Ref<SceneObject> timeLeftContainer, objResources, btnCubeDetail, popUpCubeDetail;
    std::vector<Ref<Tween>> listTweenAlpha, listTweenPosition;

    int selectedIndex = -1;
    /// The shelf that shows, which is not the selected tab's after going back from the diamond packs.
    StoreCategory selectedCategoryId = StoreCategory::promo;
    int backCatIndex = -1;
    std::array<bool, 2> topBarButtonsOriState{};
    bool inited = false;
    int refreshCost = 50;
    RoutineHandle ticker;
};
