/*
 * Draws an owned item's description, quantity and new-item badge on top of what the icon row
 * draws, and lets a press toggle the description.
 */
#include "progression/inventory/ListItem_Inventory.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/audio/AudioManager.h"

REGISTER_BEHAVIOUR(ListItem_Inventory);

void ListItem_Inventory::Describe(Fields& fields) {
    ListItemIcon::Describe(fields);
    OPTIONAL_FIELDS(txtDesc, quantityContainer, txtQuantity, imgNew);
    ACTIONS(OnClickDesc);
}

void ListItem_Inventory::RenderItem(const Json& data) {
    // What follows reads `itemData`, not `data`, so the base call has to stay first.
    ListItemIcon::RenderItem(data);
    if (txtDesc) {
        txtDesc->SetActive(itemData.ContainsKey("desc"));
        txtDesc->SetText(itemData.Get("desc", "").ToString());
    }
    if (txtQuantity) {
        // A missing quantity counts as 0 and hides the container; 3 shows as "x3".
        const int quantity = itemData.Get("quantity", 0).ToInt();
        quantityContainer->SetActive(quantity > 0);
        txtQuantity->SetText(Format("x{}", quantity));
    }
    if (imgNew) imgNew->SetActive(itemData.Get("isNew", false).ToBool());
}

void ListItem_Inventory::ShowDesc(bool isOn) {
    isDescShown = isOn;
    if (txtDesc) txtDesc->Object()->Parent()->SetActive(isOn);
}

void ListItem_Inventory::OnClickDesc() {
    AudioManager::OnButtonClick();
    ShowDesc(!isDescShown);
}
