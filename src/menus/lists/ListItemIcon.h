#pragma once

#include <string>

#include "menus/lists/ListItem.h"

class Button;
class Image;
class Sprite;
class TweenAlpha;
class TweenPosition;

/// A row with the picture of the item `icon`. With `duplicated` it shows the experience given for a hero won twice.
class ListItemIcon : public ListItem {
public:
    Ref<Image> imgIcon;
    /// Shows the icon whose id is the row's followed by `activePostFix`.
    Ref<Image> activeIcon;
    std::string activePostFix;
    bool nativeSize = false;
    /// Looks among the preloaded item icons first, and only then under `iconPath`.
    bool useMergedIcons_ = true;
    std::string iconPath = "Prefabs/GUI2/ItemIcons/";
    /// The id last shown.
    std::string iconId;
    Ref<SceneObject> duplicatedObj;
    Ref<Text> txtExp;

    // For derived rows and the screens.
    std::string idItem;
    std::string typeItem;
    Ref<Image> imgClaimed;
    Ref<Image> imgExp;
    Ref<Image> activeObj;
    Ref<Button> button;
    Ref<TweenAlpha> tweenAlpha;
    Ref<TweenPosition> tweenPosition;

    void Describe(Fields& fields) override;
    void RenderItem(const Json& data) override;

private:
    Ref<Sprite> FindIcon(const std::string& id) const;
    void ShowIcon();
};
