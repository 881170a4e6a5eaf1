#pragma once

#include "engine/core/DateTime.h"
#include "menus/lists/ListItemIcon.h"

class ListBase;
class UiRect;

/// One offer on a shelf of the store. A template may leave out any part but the buy button.
class ListItem_Store : public ListItemIcon {
public:
    Ref<Button> btnBuy;

    void Describe(Fields& fields) override;
    void RenderItem(const Json& data) override;
    void OnClickDesc() const;

private:
    void ShowDescription() const;
    void ShowAmount() const;
    void ShowMarks() const;
    void ShowBundle() const;
    void StartCountdown();
    Routine RefreshExpire();

    bool isPromo = false;
    Ref<Image> imgBG, imgCurrency, imgHot, imgNew;
    /// Each of these is shown and hidden by its parent.
    Ref<Text> txtDesc, txtBonus, txtVIP, txtTimeLeft;
    Ref<Text> txtQuantity, txtDiscount;
    Ref<UiRect> quantityContainer;
    Ref<SceneObject> ftx2;
    Ref<ListBase> listContent;
    DateTime expiresOn;
};
