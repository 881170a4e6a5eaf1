#pragma once

#include <optional>
#include <string>
#include <vector>

#include "menus/FormBase2.h"
#include "progression/cubes/CubeComponentInfo.h"

class Button;
class CardCube;
class FactoryObject;
class Image;
class ListItemIcon;
class ScrollView;
class Text;

/// Lists the cubes, and sells and opens the selected one. Each section below has a source file of its name in screen/.
class FormCube : public FormBase2 {
public:
    // ---- Cards ----

    static Ref<FormCube> instance() { return Utils::Instance<FormCube>(); }
    static constexpr const char* kTutorialCube = "gacha_tutorial";

    /// Set by a screen that sends the player here for a hero: it selects the hero cube, and back leads there again.
    bool isBackFormPlanet = false, isBackFormArena = false;
    /// One card for each cube, in table order.
    std::vector<Ref<CardCube>> listTypeCube;
    int indexCardSelected = 0;

    void Describe(Fields& fields) override;
    void OnActivate() override;
    void OnFrame() override;

    // ---- Detail ----

    Ref<Button> buyButton, openButton, openAllButton;

    /// Selects the card; none means the selected one.
    void ShowInfoCube(Ref<CardCube> card = nullptr);
    /// Shows the owned count of the selected cube, and the buttons that go with it.
    void ResetAmount() const;
    void SetProbDetail() const;
    void OnClickProbDetail() const;
    void OnClickCloseProbDetail() const;
    void OpenPopUpBuy();
    void OpenFormCubeSpin() const;

    // ---- Prizes ----

    /// The prizes of the last draw.
    static inline std::vector<CubeComponentInfo> cubeComponentInfoList;

    /// Draws from the selected cube, and gives a position in the new `cubeComponentInfoList`.
    int GetIndexReward() const;
    /// Pays for one selected cube and books that prize. Gives the reward row
    /// `{icon, value, type, expDuplicated, amountMoney, duplicated?}`.
    Json SaveDataReward(int indexReward) const;

    // ---- OpenAll ----

    void OpenAll();
    /// Opens the next cube of the run, or shows the summary after the last.
    void OnClosePopUpCongrat_OpenAll();
    void ClosePopupSummaryOpenAll();

protected:
    /// Closes an inner panel before it leaves the screen.
    void OnBackKey() override;

private:
    /// One row of the summary.
    struct RewardOpenAll {
        std::string key;
        std::string type;
        int amount = 0, expDuplicated = 0, amountMoney = 0;
    };

    static Json Cubes();
    /// In table order, with only their keys, types and weights.
    static std::vector<CubeComponentInfo> PrizesOf(const Json& cube);
    static int Owned(const std::string& cubeId);
    static bool IsPaidInDestiny(const Json& cube);
    static bool CanPayInDestiny(const Json& cube);
    static void SetCardTextColor(const CardCube& card, Color color);
    Ref<CardCube> SelectedCard() const;
    std::string SelectedId() const;
    Json SelectedCube() const { return Cubes()[SelectedId()]; }

    void BuildCards();
    void FillCard(const Ref<CardCube>& card, int index, bool keepsOrder);
    void ChooseFirstSelection();
    void ReplayCardTweens() const;
    void ShowDailyCountdown();
    void ShowTopPrizes() const;
    void ShowPrice(const Json& cube) const;
    void PayForCube() const;
    void AdvanceOpenAll();
    void Tally(const Json& reward);
    void ShowSummary() const;
    void FillSummaryRow(const Ref<ListItemIcon>& row, const RewardOpenAll& tally) const;

    Ref<FactoryObject> factoryTypeCube;
    Ref<ScrollView> scrollTypeCube;
    std::string countdownDaily;

    Ref<Text> namCubeActive, infoCubeActive, amountCubeActive, countDestinyText, costText;
    Ref<Image> imageCubeActive, costTypeImage;
    Ref<SceneObject> topPrizes;
    std::vector<Ref<CardCube>> listTopPrizes;
    Ref<SceneObject> popUpProbDetail;
    Ref<Text> txtProbDetail;
    Ref<ScrollView> srProbDetail;

    Ref<SceneObject> popupSummaryOpenAll;
    Ref<FactoryObject> factoryRewardSummaryOpenAll;
    /// Heroes, experience fragments, potions, currencies, and the rest.
    std::vector<Ref<SceneObject>> typeSummaryOpenAll, titleSummaryOpenAll;
    /// Present from `OpenAll` until its summary closes.
    std::optional<std::vector<RewardOpenAll>> listRewardsOpenAll;
    float timeClosePopUpCongratulation = 0;
};
