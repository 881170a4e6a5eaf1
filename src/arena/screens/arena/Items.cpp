/*
 * Runs the arena items: their cards and counts, the popup they are picked from, their use, and the
 * row of buffs active on the player. A tap on an item either uses it at once or stores its id and
 * waits for a tap on a member card, which arrives at OnUseItem. Use goes through asynchronous
 * calls behind the loading popup, and the replies take the item out of the save and refetch the
 * members. Counts live in the save of the current mode, so solo and team have separate
 * inventories.
 */
#include "arena/Arena.h"
#include "arena/User.h"
#include "arena/cards/CardUser.h"
#include "arena/cards/ShapeFit.h"
#include "arena/screens/FormArena.h"
#include "data/AnalyticManager.h"
#include "data/ConfigManager.h"
#include "data/helpers/JsonHelpers.h"
#include "engine/Engine.h"
#include "engine/animation/TweenPosition.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "menus/FactoryObject.h"
#include "menus/cards/CardCube.h"
#include "menus/popups/PopUpLoading.h"
#include "menus/popups/PopUpWarning.h"
#include "menus/tutorial/TutorialManagerGUI.h"

namespace {

/// A narrow screen slides the items aside to make room for the members.
constexpr bool kIsNarrow = ShapeFit::kShape < 1;
/// By `ArenaBuffTarget`.
constexpr std::array kTargetTags{"<color=#FFD570> - 自我</color>", "<color=#FFD570> - 给别人</color>",
                                 "<color=#FFD570> - 目前位置</color>"};

// Gives no value when the configured target is not a name in the enum. Such an item still gets a
// card, but without a tag, and OnSelectItem ignores it.
std::optional<ArenaBuffTarget> TargetOf(const std::string& itemId) {
    return TryParseEnum<ArenaBuffTarget>(FirebaseMP::arenaItemConfig[itemId]["target"].ToString());
}

std::string IconOf(const std::string& itemId) { return std::string(ConfigManager::iconPath_item) + itemId; }

}  // namespace

void FormArena::BuildItemCards() {
    const Json items = FirebaseMP::arenaItemConfig;
    listMyItem->CreateObj(items.Count());
    for (int i = 0; i < items.Count(); ++i) {
        CardCube& card = *At(listMyItem->listComponents, i)->Get<CardCube>();
        card.idCard = i;
        card.idCube = items.GetKeyByIndex(i);
        const std::optional<ArenaBuffTarget> target = TargetOf(card.idCube);
        card.nameCube->SetText(items[i]["name"].ToString() +
                               (target ? At(kTargetTags, static_cast<int>(*target)) : ""));
        card.info->SetText(items[i]["desc"].ToString());
        card.imageCube->LoadSprite(IconOf(card.idCube));
        // The cards are set up again on each activation. A handler left from an earlier one would
        // select the item a second time for a single tap.
        card.button->onClick.Clear();
        card.button->onClick.Connect(this, [this, itemId = card.idCube] { OnSelectItem(itemId); });
        ConfigManager::AttachUIAudio(card.Object());
    }
}

void FormArena::LoadAmountItem() const {
    for (const Ref<SceneObject>& copy : listMyItem->listComponents) {
        const CardCube& card = *copy->Get<CardCube>();
        // An item that the save does not list counts as 0, so its card shows x0 and can't be
        // tapped.
        const int count = ModeSave()["inventory"].Get(card.idCube, 0).ToInt();
        card.amount->SetText(Format("x{}", count));
        card.button->interactable = count > 0;
    }
}

void FormArena::ClearInventory() const {
    const Json inventory = ModeSave()["inventory"];
    for (const std::string& itemId : inventory.Keys()) inventory.Set(itemId, 0);
    LoadAmountItem();
}

// Expects the item to have been used already. The count is lowered before the cards are redrawn,
// and Match then fetches the members again so that the effect can show up in the lists.
void FormArena::SpendItem(const std::string& idItem) {
    AddOrSetInt(ModeSave()["inventory"], idItem, -1);
    LoadAmountItem();
    Match();
}

void FormArena::ShowTargetTable(bool isShown) const {
    // The one member table moves between the two parents, so its cards keep their tap handlers and
    // serve as the target picker.
    tableUser->Object()->SetParent(isShown ? tableRightPopUp : tableRight, SceneObject::Keep::LocalPlacement);
    twn_PositionArrow->SetActive(isShown);
    twn_PositionArrow->SetEnabled(isShown);
    if (kIsNarrow) twn_TableLeftPopUpItem->Play(isShown);
}

void FormArena::OpenPopUpItem() const {
    AnalyticManager::SetScreen(IsTeam() ? ScreenName::Arena_Team_Item : ScreenName::Arena_Solo_Item);
    if (rankStage == ArenaState::end) return;
    ShowTargetTable(false);
    for (const Ref<CardUser>& card : listUser3) {
        // Covers the members that can't be targeted for as long as the popup is open;
        // ClosePopUpItem uncovers them all.
        card->hideObj->SetActive(!card->CanBeTargeted());
        card->ShowFreeSlots(true);
    }
    popUpItem->SetActive(true);
    LockTopBar(true);
    TutorialManagerGUI::OnFinishAction(TutorialActionGUI::OpenArenaItem);
}

void FormArena::ClosePopUpItem() const {
    LockTopBar(false);
    AnalyticManager::SetScreen(IsTeam() ? ScreenName::Arena_Team : ScreenName::Arena_Solo);
    ShowTargetTable(false);
    for (const Ref<CardUser>& card : listUser3) {
        card->hideObj->SetActive(false);
        card->ShowFreeSlots(false);
    }
    popUpItem->SetActive(false);
    TutorialManagerGUI::OnFinishAction(TutorialActionGUI::CloseArenaItem);
}

// Refuses items during preparation, without a known target, or with none left. An item for the
// current position is used here and never touches selectedItemId. The other two kinds store the id
// first, because OnUseItem reads it: a self item goes on at once with a null card, while the rest
// wait for a member to be tapped.
void FormArena::OnSelectItem(const std::string& idItem) {
    const std::optional<ArenaBuffTarget> target = TargetOf(idItem);
    if (rankStage == ArenaState::prep || !target || ModeSave()["inventory"].Get(idItem, 0).ToInt() <= 0) return;
    if (target != ArenaBuffTarget::currentPos) {
        selectedItemId = idItem;
        return target == ArenaBuffTarget::self ? OnUseItem(nullptr) : ShowTargetTable(true);
    }
    PopUpLoading::instance()->SetActive(true);
    FirebaseMP::AddTrapToMyPos(idItem).Then(this, [this, idItem](bool) {
        SpendItem(idItem);
        PopUpLoading::instance()->SetActive(false);
    });
    FirebaseMP::myArena->AddLog(idItem, FirebaseMP::myUser->userId, "", 0);
}

void FormArena::OnUseItem(const Ref<CardUser>& cardUser) {
    // Each member card calls this on every tap, so an empty selection just means that no item is
    // waiting for a target.
    if (Trim(selectedItemId).empty()) return;
    // A null card stands for the player.
    const std::string target = cardUser ? cardUser->idAccount : FirebaseMP::myUser->userId;
    PopUpLoading::instance()->SetActive(true);
    ShowTargetTable(false);
    FirebaseMP::myArena->AddBuffToMember(target, selectedItemId)
        .Then(this, [this, target, idItem = selectedItemId](bool isUsed) {
            if (isUsed) {
                FirebaseMP::myArena->AddLog(idItem, FirebaseMP::myUser->userId, target, 0);
                SpendItem(idItem);
            } else {
                PopUpWarning::instance()->Show("重复的项目", "你现在不能使用这个物品。");
            }
            RenderListItemBuff();
            // Cleared whether or not the item was accepted, so that the next tap on a member does
            // not try to use it again.
            selectedItemId.clear();
            PopUpLoading::instance()->SetActive(false);
        });
}

void FormArena::RenderListItemBuff() const {
    const Record<ArenaMember> me = FirebaseMP::GetMyArenaMember();
    for (int slot = 0; slot < Count(listItemBuff); ++slot) {
        // Each slot is blanked before it is filled. A buff that has gone leaves no icon or time
        // behind, and the whole row stays blank while the player is not among the members.
        At(listItemBuff, slot)->SetSprite(defautItemBuff);
        At(timeListItemBuff, slot)->SetText("");
        At(countdownItemDebuff, slot)->SetFill(0);
        if (!me || !HasIndex(me->positiveBuffs, slot)) continue;
        const auto& [buffId, buff] = At(me->positiveBuffs, slot);
        At(listItemBuff, slot)->LoadSprite(IconOf(buffId));
        // A default end time marks a buff without a clock: it shows its icon and nothing else.
        if (buff.endTime == DateTime()) continue;
        if (buffId == "spirit") {
            At(timeListItemBuff, slot)->SetText(Format("{}/3", buff.timesLeft));
        } else if (buff.TimeLeft().ticks >= 0) {
            // Minutes are cut, not rounded: 90 seconds left shows 1m, and 59 seconds shows 0m.
            At(timeListItemBuff, slot)->SetText(Format("{}m", TruncateToInt(buff.TimeLeft().TotalMinutes())));
            At(countdownItemDebuff, slot)->SetFill(buff.ShareLeft(buffId));
        }
    }
}
