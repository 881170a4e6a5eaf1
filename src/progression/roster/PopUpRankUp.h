#pragma once

#include <string>
#include <vector>

#include "menus/PopUpBase2.h"

class Button;
class CardCube;
class Image;
class Text;

/// Offers the power-up screen's hero its next star, for diamonds or for fragments.
class PopUpRankUp : public PopUpBase2 {
public:
    static Ref<PopUpRankUp> instance() { return Utils::Instance<PopUpRankUp>(); }

    void Describe(Fields& fields) override;
    /// For a hero below the highest level. The caller shows the top bar's lock, and `Close` hides it.
    void OpenPopUp();
    /// Fills one row with a stat's value now and after the rank-up.
    void LoadIndexHero(int index, const std::string& key, const std::string& nameDisplay) const;
    /// Either closes the offer, whether or not the player could pay.
    void RankUpByDiamond();
    void RankUpByFragDestiny();
    void Close() override;

private:
    int DiamondCost() const;
    void ShowDiamondPrice() const;
    void ShowFragmentPrice();
    void BookRankUp(const std::string& byResource) const;

    /// As they were when the offer opened.
    int levelHero = 0, amountFrag = 0, amountFragNextRank = 0;
    Ref<Image> imgStar, iconMoneyRankUp;
    Ref<Text> amountDiamond, amountFragDestiny, amountFragDestinyBase;
    Ref<Button> buttonDiamond, buttonFragDestiny;
    std::vector<Ref<CardCube>> listIndex;
};
