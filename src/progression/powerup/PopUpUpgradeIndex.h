#pragma once

#include "menus/PopUpBase2.h"

class Button;
class Image;
class IndexUpdate;
class Text;
class Tween;

/// Previews a stat's next step, and sells it.
class PopUpUpgradeIndex : public PopUpBase2 {
public:
    Ref<Button> buttonUpgrade;

    void Describe(Fields& fields) override;
    void OpenPopUp(Ref<IndexUpdate> row);
    /// Closes and buys the step.
    void ClosePopUp();
    void Close() override;
    /// Flashes the stars that the hero needs for this step.
    void ClickUpgradeNeedStar() const;

private:
    bool NeedsStar() const;
    void ShowStarNeeded() const;

    Ref<IndexUpdate> indexUpdate;
    Ref<Text> nameIndex, textLevel, textRank, textValue, textGoldCost, textRepCost, textNotEnough, textUpgrade;
    Ref<Image> iconStar, iconUpdate;
    Ref<Tween> tweenColorNeedStar;
    Ref<SceneObject> buttonUpgradeNeedStar;
};
