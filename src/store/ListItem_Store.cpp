/*
 * Fills one offer of the store from its JSON row, passing over the optional parts that its
 * template lacks. RenderItem lets the base class take the row first, and the Show methods then
 * read it from itemData. An offer with an expiry also runs a routine that updates the time left
 * once a second and finally locks the buy button.
 */
#include "store/ListItem_Store.h"

#include "arena/FirebaseMP.h"
#include "data/ConfigManager.h"
#include "data/helpers/TextHelpers.h"
#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "match/audio/AudioManager.h"
#include "menus/lists/ListBase.h"
#include "store/PopUpStore.h"
#include "store/Sales.h"

REGISTER_BEHAVIOUR(ListItem_Store);

namespace {

constexpr float kBoostedAmountWidth = 300;

/// Shows the text's parent only for a number above 0.
void ShowPositive(const Ref<Text>& label, int number, const std::string& text) {
    if (!label) return;
    // The parent is switched rather than the label, so whatever frames the text disappears with
    // it.
    label->Object()->Parent()->SetActive(number > 0);
    label->SetText(text);
}

// A sale needs both the row's superSale key and a sale that is current; if either is missing the
// result is empty and the row shows its ordinary figures.
std::optional<SuperSale> SaleOf(const Json& row) {
    return row.ContainsKey("superSale") ? SuperSale::Current() : std::nullopt;
}

}  // namespace

void ListItem_Store::Describe(Fields& fields) {
    ListItemIcon::Describe(fields);
    REQUIRED_FIELDS(btnBuy);
    OPTIONAL_FIELDS(isPromo, imgBG, txtDesc, quantityContainer, txtQuantity, ftx2, txtBonus, txtVIP, imgCurrency,
                    imgHot, imgNew, txtTimeLeft, listContent, txtDiscount);
    ACTIONS(OnClickDesc);
}

void ListItem_Store::RenderItem(const Json& data) {
    // Has to come first, since everything below reads itemData and not the argument.
    ListItemIcon::RenderItem(data);
    // For a price in money the row's own value replaces whatever the base class wrote into the
    // label.
    if (txtValue && itemData.Get("currencyType") == Json("money")) txtValue->SetText(itemData["value"].ToString());
    if (txtDesc) ShowDescription();
    if (quantityContainer) ShowAmount();
    ShowMarks();
    if (txtTimeLeft) StartCountdown();
    if (listContent) ShowBundle();
    if (isPromo && imgBG) {
        const Ref<PopUpStore> store = PopUpStore::instance();
        // The mere presence of a discount key selects the rare background, whatever its value.
        imgBG->SetSprite(itemData.ContainsKey("discount") ? store->spriteBundleRare : store->spriteBundleCommon);
    }
}

void ListItem_Store::ShowDescription() const {
    txtDesc->SetActive(itemData.ContainsKey("desc"));
    std::string desc = itemData.Get("desc", "").ToString();
    // The sale words its text around the buyAmount of its own item, not around this row's
    // quantity.
    if (const std::optional<SuperSale> sale = SaleOf(itemData)) {
        desc = sale->Describe(desc, ConfigManager::mergedInventoryConfig[sale->itemId]["buyAmount"].ToInt(), "钻石");
    }
    // The tables keep the English word, which a sale's text is spliced in by.
    txtDesc->SetText(Replace(desc, " diamond", " 钻石"));
}

void ListItem_Store::ShowAmount() const {
    // A row without a quantity counts as 0, which hides the container and ends here.
    const int quantity = itemData.Get("quantity", 0).ToInt();
    quantityContainer->SetActive(quantity > 0);
    if (quantity <= 0) return;

    std::string text = "x" + ToText(quantity);
    const std::optional<SuperSale> sale = SaleOf(itemData);
    // A running sale takes precedence over plain doubling. Without one, a quantity of 50 with an
    // ftx2 key reads x50 followed by 100 in brackets.
    if (sale || itemData.ContainsKey("ftx2")) {
        quantityContainer->SetWidth(kBoostedAmountWidth);
        text += Format("  <color=#ffd570><size=45>[ </size>{}<size=45> ]</size></color>",
                       sale ? sale->AmountFor(quantity) : 2 * quantity);
        if (ftx2) ftx2->SetActive(true);
    }
    txtQuantity->SetText(text);
}

void ListItem_Store::ShowMarks() const {
    // A missing bonus or VIP level counts as 0, and ShowPositive then hides its label.
    const int bonus = itemData.Get("bonus", 0).ToInt();
    ShowPositive(txtBonus, bonus, Format("{}% 更多", bonus));
    const int vip = itemData.Get("VIP", 0).ToInt();
    ShowPositive(txtVIP, vip, Format("会员 {}", vip));
    if (imgCurrency && itemData.ContainsKey("currencyType")) {
        imgCurrency->SetSprite(ConfigManager::currencyTypeIcons.at(itemData["currencyType"].ToString()));
    }
    if (imgHot) imgHot->SetActive(itemData.Get("isHot", false).ToBool());
    if (imgNew) imgNew->SetActive(itemData.Get("isNew", false).ToBool());
}

void ListItem_Store::ShowBundle() const {
    // Set both ways, so a list shown for an earlier row is hidden when the next has no content.
    listContent->SetActive(itemData.ContainsKey("content"));
    if (itemData.ContainsKey("content"))
        listContent->RenderList(ListBase::ItemsConfigToListData(itemData["content"], "x"));
}

void ListItem_Store::StartCountdown() {
    txtTimeLeft->Object()->Parent()->SetActive(itemData.ContainsKey("expiresOn"));
    if (!itemData.ContainsKey("expiresOn")) return;
    expiresOn = DateTime(itemData["expiresOn"].ToLong());
    // The same item may be rendered again while an older countdown is running; without this, two
    // routines would write to one label.
    StopRoutines();
    Run(RefreshExpire());
}

Routine ListItem_Store::RefreshExpire() {
    // The deadline is held against the server's time instead of the device's clock.
    while (FirebaseMP::GetServerTime() < expiresOn) {
        txtTimeLeft->SetText(ToStringHHMMSS(expiresOn - FirebaseMP::GetServerTime(), false));
        co_await Wait::Seconds(1);
    }
    txtTimeLeft->SetText("已失效");
    // The buy button is a required field, so it is used without a check.
    btnBuy->interactable = false;
}

void ListItem_Store::OnClickDesc() const {
    AudioManager::OnButtonClick();
    const Ref<SceneObject> panel = txtDesc->Object()->Parent();
    // Reads the panel's own flag, so each click flips it.
    panel->SetActive(!panel->IsActiveSelf());
}
