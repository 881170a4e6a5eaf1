/*
 * Lets the player browse owned items by category. Opening builds the tabs once, then hides the
 * empty ones and selects the first that is left. Selecting a tab clears the item selection, turns
 * the saved quantities and the catalogue into rows, and selects the first row. Tabs,
 * `storeCategoryIds` and `_selectedCategoryIndex` share one index, so a hidden tab still keeps its
 * place.
 */
#include "progression/inventory/PopUpInventory.h"

#include "data/AnalyticManager.h"
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "match/utility/AttachTransform.h"
#include "menus/GUIManager2.h"
#include "menus/lists/ListBase.h"
#include "progression/inventory/ListItem_Inventory.h"

REGISTER_BEHAVIOUR(PopUpInventory);

namespace {

constexpr float kTabInterval = 0.04f;

/// An item that the catalogue no longer knows has nothing to show, and is left out.
Json OwnedItemRows(const std::string& categoryId) {
    const Json rows = Json::Array();
    for (const auto& [id, quantity] : ConfigManager::inventorySaveData.Get(categoryId, Json::Object()).Members()) {
        const Json item = ConfigManager::mergedInventoryConfig.Get(id);
        // An entry at 0 or below counts as not owned and gets no row, even when the catalogue
        // knows it.
        if (quantity.ToInt() <= 0 || item.IsNull()) continue;
        const Json row = Json::Object({{"id", id},
                                       {"icon", id},
                                       {"label", item["name"]},
                                       {"desc", item["desc"]},
                                       {"quantity", quantity.ToInt()}});
        // The key is added only when the catalogue has it, because `OnSelectItem` tests for its
        // presence and not its value.
        if (item.ContainsKey("canUse")) row.Set("canUse", true);
        rows.Add(row);
    }
    return rows;
}

// `place` counts visible tabs, so the tabs follow one another without a gap: places 0, 1 and 2
// start after 0, 0.04 and 0.08 seconds.
void SlideIn(const ListItem& tab, int place) {
    for (const Ref<Tween>& tween : tab.Object()->GetAllInChildren<Tween>()) {
        tween->delay = kTabInterval * static_cast<float>(place);
        tween->Restart();
    }
}

}  // namespace

void PopUpInventory::Describe(Fields& fields) {
    PopUpBase2::Describe(fields);
    REQUIRED_FIELDS(listMenu, listContent, srContent, emptyNote, objBottomBar, btnUse, atItemSelect);
    OPTIONAL_FIELDS(animShow);
    ACTIONS(OnClickUse, Show);
}

void PopUpInventory::Open() {
    const Ref<GUIManager2> menus = GUIManager2::instance();
    // Read before the top bar is changed below. A second call while the popup is open must not
    // overwrite the state that `Close` puts back.
    if (!isOpened)
        topBarButtonsOriState = {menus->buttonBackHome->IsActiveSelf(), menus->buttonUserInfo->IsActiveSelf()};
    PopUpBase2::Open();
    AnalyticManager::SetScreen(ScreenName::Inventory);
    menus->ShowBackHome(true);
    // The tabs and their click handlers are made on the first opening only; later openings just
    // refresh which of them show.
    if (!std::exchange(inited, true)) BuildTabs();
    RefreshMenu();
    Show();
}

void PopUpInventory::Close() {
    PopUpBase2::Close();
    GUIManager2::instance()->buttonBackHome->SetActive(topBarButtonsOriState[0]);
    GUIManager2::instance()->buttonUserInfo->SetActive(topBarButtonsOriState[1]);
}

void PopUpInventory::Show() const {
    if (animShow) animShow->Play("Show");
}

void PopUpInventory::BuildTabs() {
    const Json tabs = Json::Array();
    for (const std::string& id : ConfigManager::storeCategoryIds)
        tabs.Add(Json::Object({{"label", ToUpper(id) + (id == "misc" ? "." : "")}, {"id", id}, {"icon", id}}));
    listMenu->RenderList(tabs);
    // Relies on the list holding its items in the order of `storeCategoryIds`. The handler
    // captures `i` by value, so each tab keeps its own category index.
    for (int i = 0; i < Count(listMenu->items); ++i) {
        const Ref<SceneObject> tab = At(listMenu->items, i)->Object();
        tab->SetName("Tab_" + At(ConfigManager::storeCategoryIds, i));
        tab->Get<Button>()->onClick.Connect(this, [this, i] { OnClickMenuItem(i); });
    }
}

void PopUpInventory::RefreshMenu() {
    std::vector<int> shown;
    for (int i = 0; i < Count(listMenu->items); ++i) {
        const Ref<ListItem> tab = At(listMenu->items, i);
        tab->SetActive(ConfigManager::InventoryCategoryHasItems(At(ConfigManager::storeCategoryIds, i)));
        if (!tab->IsActiveSelf()) continue;
        // The count is taken before this tab is added, so the first visible tab gets place 0. If
        // only tabs 1 and 3 hold something, they get places 0 and 1.
        SlideIn(*tab, Count(shown));
        shown.push_back(i);
    }
    emptyNote->SetActive(shown.empty());
    // Selecting -1 returns before any rendering, so rows from an earlier refresh have to be
    // removed here.
    if (shown.empty()) listContent->RenderList(nullptr);
    OnClickMenuItem(shown.empty() ? -1 : shown.front());
}

// Picking the current tab again is allowed and renders its items afresh, which is what
// `RefreshContent` relies on.
void PopUpInventory::OnClickMenuItem(int index) {
    if (_selectedCategoryIndex >= 0) At(listMenu->items, _selectedCategoryIndex)->SetSelected(false);
    _selectedCategoryIndex = index;
    // Clears the old item's id and bottom bar first, so that nothing stays selected if the new
    // category turns out to have no rows.
    OnSelectItem(-1);
    if (index < 0) return;
    At(listMenu->items, index)->SetSelected(true);
    RenderContent(index);
}

void PopUpInventory::RenderContent(int categoryIndex) {
    selectedCategoryId = At(ConfigManager::storeCategoryIds, categoryIndex);
    listContent->RenderList(OwnedItemRows(selectedCategoryId));
    srContent->ScrollToTop();
    for (int i = 0; i < Count(listContent->items); ++i) {
        const Ref<ListItem> row = At(listContent->items, i);
        row->Object()->SetName("Item_" + row->itemData["id"].ToString());
        row->Get<Button>()->onClick.Connect(this, [this, i] { OnSelectItem(i); });
    }
    if (!listContent->items.empty()) OnSelectItem(0);
}

// A negative index means no selection: the marker and the bottom bar are hidden and the id is
// emptied. Otherwise `index` must be a valid position in `listContent`.
void PopUpInventory::OnSelectItem(int index) {
    atItemSelect->SetActive(index >= 0);
    selectedItemIndex = index;
    if (index < 0) {
        selectedItemId.clear();
        return SetBottomBar(false);
    }
    // Closes the previous row's description before opening the new one, so a selection made here
    // does not leave two open.
    if (selectedItem) selectedItem->ShowDesc(false);
    selectedItem = At(listContent->items, index)->Get<ListItem_Inventory>();
    selectedItem->ShowDesc(true);
    atItemSelect->target = selectedItem->Object();
    selectedItemId = selectedItem->itemData["id"].ToString();
    SetBottomBar(selectedItem->itemData.ContainsKey("canUse"));
}

void PopUpInventory::SetBottomBar(bool use) const {
    objBottomBar->SetActive(use);
    if (use) btnUse->SetActive(true);
}
