/*
 * Shows one offer of the store and carries out its purchase. Show takes the row, opens the popup
 * and fills it in. The input field holds the only copy of the quantity, from which price and
 * totals are worked out whenever they are needed. OnClickBuy passes a money purchase to Purchaser,
 * or else charges the balance and delivers at once.
 */
#include "store/PopUpBuy.h"

#include "data/ConfigManager.h"
#include "data/helpers/SceneHelpers.h"
#include "engine/Engine.h"
#include "engine/animation/TweenColor.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "match/audio/AudioManager.h"
#include "menus/TopBar.h"
#include "menus/lists/ListBase.h"
#include "menus/popups/PopUpCongratulation.h"
#include "progression/inventory/PopUpInventory.h"
#include "store/Purchaser.h"

REGISTER_BEHAVIOUR(PopUpBuy);

namespace {

constexpr int kMostAtOnce = 100;

}  // namespace

void PopUpBuy::Describe(Fields& fields) {
    PopUpBase2::Describe(fields);
    REQUIRED_FIELDS(txtItemName, txtItemDesc, imgItemIcon, txtPrice, imgCurrencyIcon, ifQuantity, quantityContainer,
                    txtBundleQuantity, txtBonus, twnColorWarning, listContent);
    ACTIONS(OnClickPlus, OnClickMinus, OnClickBuy, OnClickCancel, OnClickDesc, OnValueChangedQuantity);
}

void PopUpBuy::OnCreate() {
    PopUpBase2::OnCreate();
    // Kept so that ShowItem can restore it at each opening, after a warning may have tinted the
    // price.
    oriPriceColor = txtPrice->color;
}

void PopUpBuy::Close() {
    PopUpBase2::Close();
    twnColorWarning->SetEnabled(false);
}

void PopUpBuy::Show(const Json& row, bool instantBuy, std::function<void()> onClose) {
    itemData = row;
    itemId = row["id"].ToString();
    bundleQuantity = row.Get("quantity", 1).ToInt();
    itemConfig = ConfigManager::mergedInventoryConfig[itemId];
    // A currency named in the row takes precedence over the one in the item's configuration.
    currencyType = (row.ContainsKey("currencyType") ? row : itemConfig)["currencyType"].ToString();
    // Must be set before SetQuantity, which clamps to it.
    maxQuantity = IsForMoney() ? 1 : kMostAtOnce;
    OpenWithCallback(std::move(onClose));
    SetQuantity(1);
    ShowItem();
    UpdatePrice();
    // Buys without waiting for a click. It comes last because OnClickBuy ignores a closed popup
    // and reads the quantity from the field.
    if (instantBuy) OnClickBuy();
}

void PopUpBuy::ShowItem() const {
    quantityContainer->SetActive(!IsForMoney());
    const int bonus = IsForMoney() ? itemConfig.Get("bonus", 0).ToInt() : 0;
    txtBonus->Object()->Parent()->SetActive(bonus > 0);
    txtBonus->SetText(Format("{}% MORE", bonus));
    txtItemName->SetText(ToUpper(itemConfig["name"].ToString()));
    txtItemDesc->SetText(itemConfig["desc"].ToString());
    imgItemIcon->SetSprite(ConfigManager::itemIcons.at(itemId));
    imgCurrencyIcon->SetSprite(ConfigManager::currencyTypeIcons.at(currencyType));
    txtPrice->color = oriPriceColor;
    // Clears the tint that a warning may have left, by setting its alpha to 0.
    twnColorWarning->SetValue(twnColorWarning->Value().WithAlpha(0));
    listContent->SetActive(itemData.ContainsKey("content"));
    if (itemData.ContainsKey("content"))
        listContent->RenderList(ListBase::ItemsConfigToListData(itemData["content"], "x"));
}

int PopUpBuy::quantity() const {
    // Text that is no number counts as 1, and with a limit of 100, 250 becomes 100 and -3 becomes
    // 1. Parsing to a long lets an entry too big for an int be clamped too. The inner max keeps
    // the upper bound from falling below the lower.
    return static_cast<int>(Clamp(TryParseLong(ifQuantity->GetText()).value_or(1), 1, std::max(maxQuantity, 1)));
}

void PopUpBuy::SetQuantity(int wanted) const {
    ifQuantity->SetText(ToText(Clamp(wanted, 1, std::max(maxQuantity, 1))));
}

// Widened before the multiplication, so a high price times the quantity does not overflow an int.
int64_t PopUpBuy::totalPrice() const { return int64_t{itemData["value"].ToInt()} * quantity(); }

void PopUpBuy::UpdatePrice() const {
    txtPrice->SetText(IsForMoney() ? itemData["value"].ToString() : ToText(totalPrice()));
    // A single item shows no count, whereas a bundle of 5 bought 3 times reads x15.
    txtBundleQuantity->Object()->Parent()->SetActive(bundleQuantity >= 2);
    txtBundleQuantity->SetText("x" + ToText(int64_t{bundleQuantity} * quantity()));
}

void PopUpBuy::OnValueChangedQuantity(const std::string& text) const {
    // An emptied field is left for the player to type in; it counts as 1 meanwhile.
    if (!text.empty()) SetQuantity(quantity());
    UpdatePrice();
}

void PopUpBuy::OnClickBuy() {
    if (!isOpened) return;
    if (IsForMoney()) return OnClickIAP();

    const Json balance = ConfigManager::DATA_GAMESAVE.Get(currencyType);
    // Checked before anything is taken: a missing balance or one below the total plays the warning
    // and leaves the popup open. A balance equal to the total is enough.
    if (balance.IsNull() || balance.ToLong() < totalPrice()) return PlayFromStart(twnColorWarning);
    const ItemSource source = itemData.ContainsKey("isLimited") ? ItemSource::StoreLimited : ItemSource::StoreNormal;
    ConfigManager::AddCurrency(ParseEnum<CurrencyType>(currencyType), static_cast<float>(-totalPrice()), false, source);
    Deliver(quantity(), source);
    TopBar::instance()->RefreshResource();
    // An inventory open at the same time would otherwise go on showing its contents from before
    // the purchase.
    if (PopUpInventory::instance()->isOpened) PopUpInventory::instance()->RefreshContent();
    Close();
}

// Ids that contain gold_ or ToFragDes stand for currency and raise a balance: a buyAmount of 500
// bought 3 times adds 1500. Other items go into the inventory, bundleQuantity for each one bought.
void PopUpBuy::Deliver(int count, ItemSource source) const {
    const Ref<PopUpCongratulation> rewards = PopUpCongratulation::instance();
    const bool isGold = Contains(itemId, "gold_");
    if (!isGold && !Contains(itemId, "ToFragDes")) {
        ConfigManager::AddItemToInventory(itemId, bundleQuantity * count, "", true, source);
        return rewards->ShowItem(itemId, bundleQuantity * count);
    }
    const int amount = itemConfig["buyAmount"].ToInt() * count;
    ConfigManager::AddCurrency(isGold ? CurrencyType::gold : CurrencyType::frag_destiny, amount, true,
                               ItemSource::StoreNormal);
    // Fragments are shown under the currency's id instead of the id that was bought.
    rewards->ShowItem(isGold ? itemId : "frag_destiny", amount);
}

void PopUpBuy::OnClickIAP() {
    Close();
    // Nothing is granted here; only the product's sku is handed on. itemConfig is still filled in
    // after closing.
    Purchaser::instance()->BuyProductID(itemConfig["sku"].ToString());
}

void PopUpBuy::OnClickDesc() const {
    AudioManager::OnButtonClick();
    const Ref<SceneObject> panel = txtItemDesc->Object()->Parent();
    panel->SetActive(!panel->IsActiveSelf());
}
