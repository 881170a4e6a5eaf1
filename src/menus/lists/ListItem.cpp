/*
 * Renders one list row: `RenderItem` stores the element it is given and fills the texts from the
 * stored one, while `SetSelected` keeps the flag and the look in step. Parts that are not set are
 * skipped.
 */
#include "menus/lists/ListItem.h"

#include <map>

#include "engine/Engine.h"
#include "engine/ui/Text.h"

REGISTER_BEHAVIOUR(ListItem);

namespace {

/// The store's categories are translated; any other label stands.
std::string ShownLabel(const std::string& label) {
    // The lookup is exact, case included, which is why GOLD and Gold both have an entry.
    static const std::map<std::string, std::string> kCategoryNames{
        {"PROMO", "商品"}, {"LIMITED", "限定"},   {"POTIONS", "药水"},   {"BOOSTS", "宝物"},    {"EMBLEMS", "徽章"},
        {"CUBES", "魔方"}, {"EXP_UPS", "经验包"}, {"TICKETS", "入场券"}, {"SPECIAL", "特殊的"}, {"MISC.", "混合的"},
        {"GOLD", "金币"},  {"Gold", "金币"},      {"DIAMOND", "钻石"},   {"Diamond", "钻石"},   {"EXCHANGE", "交换"}};
    const auto found = kCategoryNames.find(label);
    return found == kCategoryNames.end() ? label : found->second;
}

}  // namespace

void ListItem::Describe(Fields& fields) {
    OPTIONAL_FIELDS(goSelected, txtLabel, txtValue, highlightColor, selectedColor, normalColor);
}

void ListItem::RenderItem(const Json& data) {
    if (!data.IsNull()) itemData = data;
    if (txtLabel) txtLabel->SetText(ShownLabel(itemData.Get("label", "").ToString()));
    if (!txtValue) return;
    txtValue->SetText(itemData.Get("value", "").ToString());
    if (itemData.Get("highlight", false).ToBool()) txtValue->color = highlightColor;
}

void ListItem::SetSelected(bool isNowSelected) {
    selected = isNowSelected;
    if (goSelected) goSelected->SetActive(selected);
    // A colour with zero alpha counts as not given; one without the other would leave the label
    // stuck in it, so both are needed.
    if (txtLabel && selectedColor.a > 0 && normalColor.a > 0) txtLabel->color = selected ? selectedColor : normalColor;
}
