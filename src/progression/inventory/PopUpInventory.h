#pragma once

#include <array>
#include <string>

#include "menus/PopUpBase2.h"

class Animator;
class AttachTransform;
class Button;
class ListBase;
class ListItem_Inventory;
class ScrollView;

/// Shows what the player owns: a tab for each store category that holds something, and that tab's items.
class PopUpInventory : public PopUpBase2 {
public:
    static Ref<PopUpInventory> instance() { return Utils::Instance<PopUpInventory>(); }

    std::string selectedCategoryId;
    int selectedItemIndex = -1;
    std::string selectedItemId;

    void Describe(Fields& fields) override;
    void Open() override;
    void Close() override;
    void Show() const;

    /// A tab's index is its `StoreCategory`; -1 selects none.
    int selectedCategoryIndex() const { return _selectedCategoryIndex; }
    void OnClickMenuItem(int index);
    /// Shows the tabs that hold something, and selects the first.
    void RefreshMenu();
    void RefreshContent() { OnClickMenuItem(_selectedCategoryIndex); }
    void RenderContent(int categoryIndex);
    void OnSelectItem(int index);
    void SetBottomBar(bool use) const;
    /// No item does anything from here; each is used on the screen that needs it.
    void OnClickUse() const {}

private:
    void BuildTabs();

    Ref<ListBase> listMenu, listContent;
    Ref<ScrollView> srContent;
    /// Shown while the player owns nothing.
    Ref<SceneObject> emptyNote;
    Ref<SceneObject> objBottomBar;
    Ref<Button> btnUse;
    Ref<Animator> animShow;
    Ref<AttachTransform> atItemSelect;
    Ref<ListItem_Inventory> selectedItem;
    int _selectedCategoryIndex = -1;
    /// Whether the back button and the profile button showed before the popup opened.
    std::array<bool, 2> topBarButtonsOriState{};
    bool inited = false;
};
