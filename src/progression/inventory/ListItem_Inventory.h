#pragma once

#include "menus/lists/ListItemIcon.h"

/// An owned item. It also shows the keys `desc`, `quantity` and `isNew`.
class ListItem_Inventory : public ListItemIcon {
public:
    bool isDescShown = false;

    void Describe(Fields& fields) override;
    void RenderItem(const Json& data) override;
    void ShowDesc(bool isOn);
    void OnClickDesc();

private:
    /// Its parent is the description panel.
    Ref<Text> txtDesc;
    Ref<SceneObject> quantityContainer;
    Ref<Text> txtQuantity;
    Ref<Image> imgNew;
};
