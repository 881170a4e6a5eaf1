/*
 * Adds a picture to the text row: the base class stores and shows the data first, then the icon is
 * found by its id and the duplicate mark is added.
 */
#include "menus/lists/ListItemIcon.h"

#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/animation/TweenAlpha.h"
#include "engine/animation/TweenPosition.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_BEHAVIOUR(ListItemIcon);

namespace {

constexpr float kDuplicateAlpha = 0.5f;

}  // namespace

void ListItemIcon::Describe(Fields& fields) {
    ListItem::Describe(fields);
    OPTIONAL_FIELDS(imgIcon, activeIcon, activePostFix, nativeSize, useMergedIcons_, iconPath, duplicatedObj, txtExp,
                    idItem, typeItem, imgClaimed, imgExp, activeObj, button, tweenAlpha, tweenPosition);
}

void ListItemIcon::RenderItem(const Json& data) {
    ListItem::RenderItem(data);
    // Reads `itemData`, not `data`, so that a null argument still redraws the icon.
    const bool hasIcon = imgIcon && itemData.ContainsKey("icon");
    if (hasIcon) ShowIcon();
    if (!duplicatedObj || !itemData.ContainsKey("duplicated")) return;
    duplicatedObj->SetActive(true);
    if (hasIcon) imgIcon->SetAlpha(kDuplicateAlpha);
    txtExp->SetText("+" + itemData["duplicated"].ToString());
}

// With `useMergedIcons_` off, or an id not preloaded, the sprite comes from the path: `gem` loads
// `Prefabs/GUI2/ItemIcons/gem` by default.
Ref<Sprite> ListItemIcon::FindIcon(const std::string& id) const {
    const auto preloaded = ConfigManager::itemIcons.find(id);
    if (useMergedIcons_ && preloaded != ConfigManager::itemIcons.end()) return preloaded->second;
    return Sprite::Load(iconPath + id);
}

void ListItemIcon::ShowIcon() {
    iconId = itemData["icon"].ToString();
    imgIcon->SetSprite(FindIcon(iconId));
    // With the id `gem` and the postfix `_on` this shows `gem_on`; an empty postfix leaves the
    // active image as it is.
    if (activeIcon && !activePostFix.empty()) activeIcon->SetSprite(FindIcon(iconId + activePostFix));
    if (nativeSize) imgIcon->SetNativeSize();
}
