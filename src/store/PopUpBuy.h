#pragma once

#include <string>

#include "data/ItemSource.h"
#include "data/Utils.h"
#include "menus/PopUpBase2.h"

class Image;
class InputField;
class ListBase;
class Text;
class TweenColor;

/// Confirms the purchase of one item: up to 100 of it for a currency of the save, or one for real money.
class PopUpBuy : public PopUpBase2 {
public:
    static Ref<PopUpBuy> instance() { return Utils::Instance<PopUpBuy>(); }

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Close() override;

    /// `row` holds `id` and the price `value`, and may hold `quantity`, `currencyType`, `content` and `isLimited`.
    void Show(const Json& row, bool instantBuy, std::function<void()> onClose = {});
    /// From 1 to `maxQuantity`, whatever the field holds.
    int quantity() const;
    void SetQuantity(int wanted) const;

    void OnClickPlus() const { SetQuantity(quantity() + 1); }
    void OnClickMinus() const { SetQuantity(quantity() - 1); }
    void OnClickBuy();
    void OnClickCancel() { Close(); }
    void OnClickDesc() const;
    void OnValueChangedQuantity(const std::string& text) const;

private:
    bool IsForMoney() const { return currencyType == "money"; }
    int64_t totalPrice() const;
    void ShowItem() const;
    void UpdatePrice() const;
    void OnClickIAP();
    void Deliver(int count, ItemSource source) const;

    Json itemData, itemConfig;
    std::string itemId, currencyType;
    int maxQuantity = -1;
    /// Units for each one bought.
    int bundleQuantity = 1;
    Color oriPriceColor;

    Ref<Text> txtItemName, txtItemDesc, txtPrice, txtBundleQuantity, txtBonus;
    Ref<Image> imgItemIcon, imgCurrencyIcon;
    Ref<InputField> ifQuantity;
    Ref<SceneObject> quantityContainer;
    Ref<TweenColor> twnColorWarning;
    Ref<ListBase> listContent;
};
