/*
 * Runs the rank tab: the experience bar, the table of experience items, the amount picker and the
 * spending of items. LoadExp sets levelShow and the bar's fill, and the later steps rely on both.
 * Choosing an item goes through SelectItemExp, amount changes go through LoadCostUpgrade, and both
 * end in ShowGain for the preview. UpgradeExp spends the items and then either refreshes the slot
 * or reloads the whole screen once the bar is full. An idItemSelect of -1 means that no item is
 * chosen.
 */
#include "progression/powerup/FormUpdate.h"

#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "menus/FactoryObject.h"
#include "menus/TopBar.h"
#include "menus/lists/ListItemIcon.h"
#include "menus/popups/PopUpWarning.h"
#include "progression/roster/PopUpRankUp.h"

namespace {

constexpr float kSelectedScale = 1.15f, kRepeatSeconds = 0.15f;
constexpr const char* kNeutral = "Neutral";
constexpr const char* kFull = "最大";

Json Items() { return ConfigManager::CONFIG_Equips["fragExp"]; }

int Owned(const std::string& itemId) { return ConfigManager::GetInventoryItemQuantity(itemId); }

float HeroExp() { return ConfigManager::GetHeroData(FormUpdate::idHeroActive)["exp"].ToFloat(); }

float LevelStart(int level) { return ConfigManager::CONFIG_Game["expLevels"][level].ToFloat(); }

// Reads the threshold after level, so callers rule out the highest level first.
float Gap(int level) { return LevelStart(level + 1) - LevelStart(level); }

// Experience held beyond the start of the level: a start of 100 and 130 held gives 30.
std::string HeldText(int level) { return ToText(RoundToInt(HeroExp() - LevelStart(level))); }

bool IsHighest(int level) { return level >= ConfigManager::maxHeroLevel; }

/// -1 for an unknown class.
int SectionOf(const std::string& type) {
    // Section 0 belongs to neutral items, so the hero classes are shifted by one: the class at
    // index 2 goes to section 3. The class names are compared in upper case.
    if (type == kNeutral) return 0;
    for (int i = 0; i < Count(ConfigManager::heroClasses); ++i) {
        if (At(ConfigManager::heroClasses, i) == ToUpper(type)) return i + 1;
    }
    return -1;
}

void ShowOwned(ListItemIcon& slot) {
    slot.txtValue->SetText("x" + ToText(Owned(slot.idItem)));
    // A slot's active flag doubles as "the player owns some"; LoadTableItemExp, SelectItemExp and
    // UpgradeExp read it that way.
    slot.SetActive(Owned(slot.idItem) > 0);
}

}  // namespace

void FormUpdate::LoadExp() {
    // levelHide follows from experience alone, while levelShow is the level the hero has actually
    // been raised to. They drift apart when the bar is full but the rank-up is still to be done.
    levelHide = ConfigManager::GetHeroLevelByExp(HeroExp());
    levelShow = ConfigManager::GetHeroLevel(idHeroActive);
    const bool isHighest = IsHighest(levelShow);
    // The difference is the filled share: 2.4 against level 2 fills 0.4. A fill of 1 or more means
    // ready to rank up, except at the highest level, where the bar is simply shown full.
    expHeroImage->SetFill(isHighest ? 1 : levelHide - static_cast<float>(levelShow));
    expHeroImageFull->SetActive(expHeroImage->Fill() >= 1);
    rankUpIcon->SetActive(!isHighest && expHeroImage->Fill() >= 1);
    expHeroText->SetText(isHighest ? kFull : Format("经验: {} / {}", HeldText(levelShow), RoundToInt(Gap(levelShow))));
    expCurrentCore->SetFill(expHeroImage->Fill());
    starHero->SetSize(StarsSize(levelShow));
}

Ref<ListItemIcon> FormUpdate::ItemSlot(int index) const {
    return At(myItemExp->listComponents, index)->Get<ListItemIcon>();
}

void FormUpdate::HighlightSlot(int index, bool isSelected) const {
    ItemSlot(index)->activeObj->SetActive(isSelected);
    ItemSlot(index)->Object()->SetLocalScale(Vec3(isSelected ? kSelectedScale : 1));
}

void FormUpdate::LoadTableItemExp() {
    myItemExp->CreateObj(Items().Count());
    for (const Ref<SceneObject>& title : classItemExpTitle) title->SetActive(false);
    nullItemExp->SetActive(true);
    // Drops the old choice, since the slots are about to be refilled and their highlights removed.
    idItemSelect = -1;
    for (int i = 0; i < Items().Count(); ++i) {
        const Ref<ListItemIcon> slot = ItemSlot(i);
        slot->idItem = Items().GetKeyByIndex(i);
        slot->typeItem = Items()[i].Get("class", kNeutral).ToString();
        slot->Object()->SetName(slot->idItem);
        slot->imgIcon->LoadSprite(slot->iconPath + slot->idItem);
        // Without this, reloading a reused slot would stack a further SelectItemExp call on each
        // tap.
        slot->button->onClick.Clear();
        slot->button->onClick.Connect(this, [this, i] { SelectItemExp(i); });
        ConfigManager::AttachUIAudio(slot->Object());
        ShowOwned(*slot);
        HighlightSlot(i, false);

        const int section = SectionOf(slot->typeItem);
        // An item of unknown class keeps its current parent and reveals no section title.
        if (section < 0) {
            Log::Info("FormUpdate: Lỗi ClassItemExp");
            continue;
        }
        slot->Object()->SetParent(At(classItemExp, section), SceneObject::Keep::LocalPlacement);
        // Relies on ShowOwned above. One owned item is enough to reveal its section's title and
        // hide the empty-table notice.
        if (!slot->IsActiveSelf()) continue;
        At(classItemExpTitle, section)->SetActive(true);
        nullItemExp->SetActive(false);
    }
}

void FormUpdate::SelectItemExp(int idItem) {
    if (idItemSelect >= 0) HighlightSlot(idItemSelect, false);
    // A negative idItem asks for the first owned item. If nothing is owned it stays negative, and
    // the selection is shown empty.
    for (int i = 0; idItem < 0 && i < Items().Count(); ++i) {
        if (ItemSlot(i)->IsActiveSelf()) idItem = i;
    }
    // Has to be set before ShowRankState, which enables the upgrade button by it.
    idItemSelect = idItem;
    const bool isChosen = idItem >= 0;
    amountItem = isChosen ? 1 : 0;
    itemSelect->idItem = isChosen ? ItemSlot(idItem)->idItem : "";
    itemSelect->typeItem = isChosen ? ItemSlot(idItem)->typeItem : "";
    itemSelect->imgIcon->SetActive(isChosen);
    ShowRankState();
    if (isChosen) {
        HighlightSlot(idItem, true);
        itemSelect->imgIcon->SetSprite(ItemSlot(idItem)->imgIcon->GetSprite());
        return ShowGain();
    }
    expNextCore->SetFill(0);
    textExp->SetText(IsHighest(levelShow) ? kFull : HeldText(levelShow) + "/" + ToText(Gap(levelShow)));
    inputFieldAmountItem->SetText("");
    textCostUpgrade->SetText("");
}

void FormUpdate::ShowRankState() const {
    const bool isHighest = IsHighest(levelShow), isFull = expHeroImage->Fill() >= 1;
    starMaxObj->SetActive(isHighest);
    starNotMaxObj->SetActive(!isHighest);
    for (int i = 0; i < Count(listStarCurrent); ++i) {
        At(listStarCurrent, i)->SetSprite(i < levelShow ? StarActive : StarNull);
        // The next row lights one star more than the current one: at level 2, two stars against
        // three.
        At(listStarNext, i)->SetSprite(i <= levelShow ? StarActive : StarNull);
    }
    expCurrentCore->SetFill(expHeroImage->Fill());
    // At the highest level the bar is full too, so fullness alone must not offer a rank-up.
    buttonRankUpActive->SetActive(isFull && !isHighest);
    buttonRankUpHide->SetActive(!isFull || isHighest);
    // With no item chosen the button would only reopen the item table, so it looks and acts disabled.
    buttonUpgrade->interactable = !isFull && idItemSelect >= 0;
    BGRankUp->SetActive(isFull);
    expFullCore->SetActive(isHighest);
}

void FormUpdate::ShowGain() {
    const Json item = Items()[itemSelect->idItem];
    costUpgrade = amountItem * item["useCost"].ToInt();
    inputFieldAmountItem->SetText(ToText(amountItem));
    textCostUpgrade->SetText(ToText(costUpgrade));
    // Leaves before Gap, which needs a following level.
    if (IsHighest(levelShow)) {
        expNextCore->SetFill(1);
        return textExp->SetText(kFull);
    }
    const bool suitsClass =
        ToUpper(itemSelect->typeItem) == At(ConfigManager::heroClasses, ConfigManager::GetHeroClassIndex(idHeroActive));
    const float gain = static_cast<float>(amountItem) * item[suitsClass ? "addExpClass" : "addExp"].ToFloat();
    // The preview adds the gain to the present fill: 150 experience in a gap of 500 on a bar at
    // 0.4 gives 0.7.
    expNextCore->SetFill(gain / Gap(levelShow) + expHeroImage->Fill());
    textExp->SetText(
        Format("{} + <color=#fbd151>{}</color>/{}", HeldText(levelShow), ToText(gain), ToText(Gap(levelShow))));
}

void FormUpdate::LoadCostUpgrade() {
    const float missing = IsHighest(levelShow) ? 0 : LevelStart(levelShow + 1) - HeroExp();
    // Caps the amount at what fills the bar by addExp: 120 missing at 50 per item is 2.4, rounded
    // up to 3, so a wish for 5 becomes 3. The lower bound of 1 covers a bar with nothing missing.
    maxAmountItem = std::max(1, static_cast<int>(std::ceil(missing / Items()[itemSelect->idItem]["addExp"].ToFloat())));
    amountItem = std::min(amountItem, maxAmountItem);
    ShowGain();
}

void FormUpdate::ButtonAddAmountItem() {
    // The stock limits the amount here; LoadCostUpgrade then applies the cap from the missing
    // experience.
    if (idItemSelect < 0 || amountItem >= Owned(itemSelect->idItem)) return;
    ++amountItem;
    LoadCostUpgrade();
}

void FormUpdate::ButtonSubAmountItem() {
    if (idItemSelect < 0 || amountItem <= 1) return;
    --amountItem;
    LoadCostUpgrade();
}

void FormUpdate::InputFieldEdit() {
    const std::optional<int> typed = TryParseInt(inputFieldAmountItem->GetText());
    if (idItemSelect < 0 || !typed) return;
    // With 7 owned, typing 99 gives 7 and typing 0 gives 1. Text that is no number has already
    // returned above, leaving the amount as it was.
    amountItem = std::max(1, std::min(*typed, Owned(itemSelect->idItem)));
    LoadCostUpgrade();
}

void FormUpdate::BeginDragFormUpgrade(bool isButtonAdd) {
    isDragButtonAdd = isButtonAdd;
    isDragButtonSub = !isButtonAdd;
    Run(RepeatAmountStep());
}

Routine FormUpdate::RepeatAmountStep() {
    // The wait comes first, so the first repeat happens 0.15 seconds after the press. The flags
    // are tested again after the wait, so a released button adds no late step.
    while (isDragButtonAdd || isDragButtonSub) {
        co_await Wait::Seconds(kRepeatSeconds);
        if (isDragButtonAdd) ButtonAddAmountItem();
        if (isDragButtonSub) ButtonSubAmountItem();
    }
}

void FormUpdate::EndDragFormUpgrade() {
    isDragButtonAdd = isDragButtonSub = false;
    StopRoutines();
}

void FormUpdate::UpgradeExp() {
    // With nothing chosen, the button leads to the item table instead of spending.
    if (idItemSelect < 0) return OpenTableItemExp();
    if (!ConfigManager::UseHeroExpFrag(idHeroActive, itemSelect->idItem, amountItem, true))
        return PopUpWarning::instance()->Show("金币不足", "你没有足够的金子来做这件事!");
    LoadExp();
    // A full bar changes the stars, buttons and panels, so the whole screen is reloaded rather
    // than this one slot.
    if (expHeroImage->Fill() >= 1) return OnActivate();
    ShowOwned(*ItemSlot(idItemSelect));
    // ShowOwned has just hidden the slot if the last item was used; -1 then moves the choice to
    // the first item still owned.
    SelectItemExp(ItemSlot(idItemSelect)->IsActiveSelf() ? idItemSelect : -1);
}

void FormUpdate::OpenTableItemExp() const {
    // At the highest level there is nothing to feed, so the table and the top bar lock are
    // switched off instead.
    if (IsHighest(levelShow)) return CloseTableItemExp();
    for (const Ref<SceneObject>& part : {TopBar::instance()->lockObj, BGTableItemExp, tableItemExp})
        part->SetActive(true);
}

void FormUpdate::CloseTableItemExp() const {
    for (const Ref<SceneObject>& part : {TopBar::instance()->lockObj, BGTableItemExp, tableItemExp})
        part->SetActive(false);
}

void FormUpdate::OpenPopUpRankUp() const {
    TopBar::instance()->lockObj->SetActive(true);
    PopUpRankUp::instance()->OpenPopUp();
}
