/*
 * Handles the consumables on the pre-fight screen: which groups are offered, what a tap does and
 * how an item changes the save. ResetAmount fills the slots and ties each to UsingItem, which
 * either spends the item through UseConsumableItem or opens the shop. The effects are written to
 * the saved health, revive counters and stamina, after which ResetPowerUp and ResetAmount redraw
 * the screen from the save. Groups are known by their index in kGroupTypes, and itemGeneral has to
 * be in the same order.
 */
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/particles/Particles.h"
#include "engine/render/RenderGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "galaxy/FormVSGalaxy.h"
#include "galaxy/GalaxyTeam.h"
#include "galaxy/prefight/Strength.h"
#include "match/audio/AudioManager.h"
#include "match/effects/Hero2DAnim.h"
#include "menus/lists/ItemConsumable.h"
#include "menus/lists/ListItemChild.h"
#include "menus/tutorial/TutorialManagerGUI.h"
#include "store/PopUpBuy.h"

namespace {
/// An item belongs to the group whose word its id contains.
const std::vector<std::string> kGroupTypes{"heal", "revive", "stamina", "exp", "dmg", "tf"};
// Indices into kGroupTypes. Every group from kFirstBooster on is treated as a booster, so a new
// restoring item has to go before it.
constexpr int kHeal = 0, kRevive = 1, kStamina = 2, kFirstBooster = 3;
/// A bar this full needs no potion.
constexpr float kNearlyFull = 0.9f;
constexpr float kReviveFlashSpeed = 2;

void Spend(const std::string& id) { ConfigManager::AddItemToInventory(id, -1, "", true, ItemSource::GalaxyPreFight); }
}  // namespace

void FormVSGalaxy::ResetAmount() {
    for (int group = 0; group < Count(kGroupTypes); ++group) {
        const std::string& type = At(kGroupTypes, group);
        int count = 0;
        for (const std::string& id : ConfigManager::mergedInventoryConfig.Keys()) {
            // Matches fill the group's slots in the order of the config: the first goes to child
            // 0, the second to child 1. A group therefore needs at least as many children as it
            // has matching ids.
            if (Contains(id, type)) LoadItemConsumable(*At(At(itemGeneral, group)->itemChild, count++), id, type);
        }
    }
}

void FormVSGalaxy::LoadItemConsumable(ItemConsumable& slot, const std::string& id, const std::string& type) {
    const Json item = ConfigManager::mergedInventoryConfig[id];
    slot.SetActive(true);
    slot.idConsumable = ConfigManager::mergedInventoryConfig.GetIndexByKey(id);
    slot.nameKey = id;
    slot.type = type;
    slot.itemFather = At(itemGeneral, IndexOf(kGroupTypes, type));
    slot.nameDisplay = item["name"].ToString();
    slot.desc = item["desc"].ToString();
    slot.price = item["price"].ToInt();
    slot.currencyType = item["currencyType"].ToString();
    slot.iconImage->SetSprite(ConfigManager::itemIcons.at(id));
    slot.amountText->SetText(ToText(ConfigManager::GetInventoryItemQuantity(id)));
    slot.Object()->Find("Name")->Get<Text>()->SetText(slot.nameDisplay);

    Signal<>& onClick = slot.Get<Button>()->onClick;
    // ResetAmount comes here again after each use. Without this, handlers would pile up and one
    // tap would use several items.
    onClick.Disconnect(this);
    onClick.Connect(this, [this, tapped = Ref<ItemConsumable>(&slot)] { UsingItem(tapped); });
}

// Offers only what the selected hero can use. A fallen hero gets the revive group alone, and that
// only if he was not revived before.
void FormVSGalaxy::ShowItemConsumableFather() const {
    const float health = GalaxyTeam::Health(sttHeroOnTeamSelect);
    const bool isAlive = health > 0;
    const bool canRevive = !isAlive && !GalaxyTeam::WasRevived(sttHeroOnTeamSelect);
    At(itemGeneral, kHeal)->SetActive(isAlive && health < kNearlyFull);
    At(itemGeneral, kRevive)->SetActive(canRevive);
    // Reads the bar rather than the save, so UpdateStaminaTime has to run first, as it does in
    // ResetPowerUp. At exactly 0.9 stamina is still offered, while health is not.
    At(itemGeneral, kStamina)->SetActive(isAlive && imageMyHeroStamina->Fill() <= kNearlyFull);
    for (int group = kFirstBooster; group < Count(kGroupTypes); ++group) {
        bool isInUse = false;
        for (const std::string& id : ConfigManager::GetActiveBoosters()) {
            if (!Contains(id, At(kGroupTypes, group))) continue;
            // Puts back the icon of a booster that is still active, for instance after the screen
            // reopens. If it is already shown, the call changes nothing.
            ShowItemUsing(At(kGroupTypes, group), id);
            isInUse = true;
        }
        At(itemGeneral, group)->SetActive(isAlive && !isInUse);
    }

    // A fallen hero turns into a black silhouette and cannot start the fight.
    h2aPlayer->heroMat->style.tint = Color::FromHex(isAlive ? 0xffffff : 0x000000);
    fightButton->interactable = isAlive;
    btnVideoReward->SetActive(canRevive);
    RefreshVideoReward();
    if (!isAlive) TutorialManagerGUI::instance()->HandleEvent(TutEventConGUI::Select_KOHero);
}

void FormVSGalaxy::ClickToItemGeneral(int id) const {
    const ListItemChild& group = *At(itemGeneral, id);
    group.tableListItem->SetActive(group.toggle->IsOn());
    // The backdrop stays as long as one group is open, so moving from one group to another does
    // not drop it.
    backgroundPopupItem->SetActive(
        std::ranges::any_of(itemGeneral, [](const Ref<ListItemChild>& other) { return other->toggle->IsOn(); }));
    if (id == kHeal) TutorialManagerGUI::OnFinishAction(TutorialActionGUI::OpenHealMenu);
    if (id == kRevive) TutorialManagerGUI::OnFinishAction(TutorialActionGUI::OpenReviveMenu);
}

void FormVSGalaxy::Close_PopupItem() const {
    const TutorialActionGUI awaited = TutorialManagerGUI::instance()->listeningTutAction;
    // While the tutorial waits for a revive or a heal, the list cannot be closed, or the player
    // could leave the step without the item.
    if (awaited == TutorialActionGUI::UseRevive || awaited == TutorialActionGUI::UseHeal) return;
    for (const Ref<ListItemChild>& group : itemGeneral) {
        group->toggle->SetOnSilently(false);
        group->tableListItem->SetActive(false);
    }
    backgroundPopupItem->SetActive(false);
}

void FormVSGalaxy::UsingItem(const Ref<ItemConsumable>& item) {
    const std::string id = item->nameKey, type = item->type;
    if (ConfigManager::GetInventoryItemQuantity(id) > 0) {
        item->itemFather->toggle->SetOn(false);
        return UseConsumableItem(id, type, false);
    }
    // With none left, the tap leads to the shop. The callback only redraws the amounts; the item
    // is not used until it is tapped again.
    PopUpBuy::instance()->Show(Json::Object({{"id", id}, {"value", item->price}, {"currencyType", item->currencyType}}),
                               false, WhileAlive([this] { ResetAmount(); }));
}

// Returns true only when it has taken a free icon for the booster. The icon's name records the
// type, and icons fill from the front: "exp" then "dmg" take 0 and 1, and a second "exp" stops at
// 0 with false. It is false too when all icons are taken.
bool FormVSGalaxy::ShowItemUsing(const std::string& type, const std::string& nameKey) const {
    for (const Ref<Image>& icon : consumableUsingImage) {
        if (icon->IsActiveSelf() && icon->Name() == type) return false;
        if (icon->IsActiveSelf()) continue;
        icon->SetActive(true);
        icon->Object()->SetName(type);
        icon->SetSprite(ConfigManager::itemIcons.at(nameKey));
        return true;
    }
    return false;
}

void FormVSGalaxy::UseConsumableItem(const std::string& id, const std::string& type, bool isFree) {
    const Json item = ConfigManager::mergedInventoryConfig[id];
    const int group = IndexOf(kGroupTypes, type);
    // Leaves before anything is spent if a booster of this type is already shown or no icon is
    // free.
    if (group >= kFirstBooster && !ShowItemUsing(type, id)) return;
    AudioManager::Play(acUseItem);
    // A revive item restores health first, so CanFightOn judges the slots before Revive raises
    // their counters.
    if (group == kHeal || group == kRevive) RestoreHealth(item, group == kRevive);
    if (group == kRevive) Revive(item);
    if (group == kStamina) RestoreStamina(item);
    if (group >= kFirstBooster) ConfigManager::UseBooster(id);
    // A free item is not taken from the inventory, so its effects are saved directly.
    isFree ? ConfigManager::SaveGame() : Spend(id);

    if (group == kHeal) TutorialManagerGUI::OnFinishAction(TutorialActionGUI::UseHeal);
    if (group == kRevive) TutorialManagerGUI::OnFinishAction(TutorialActionGUI::UseRevive);
    ResetPowerUp();
    ResetAmount();
}

void FormVSGalaxy::RestoreHealth(const Json& item, bool isRevive) const {
    // Only the first effect found in this order is applied; an item with both addHealth and
    // healthPerc gives just the flat amount.
    for (const std::string effect : {"addHealth", "teamAddHealth", "healthPerc", "teamHealthPerc"}) {
        if (!item.ContainsKey(effect)) continue;
        for (int slot = 0; slot < GalaxyTeam::Size(); ++slot) {
            const bool isEligible = isRevive ? GalaxyTeam::CanFightOn(slot) : GalaxyTeam::IsAlive(slot);
            if (effect.starts_with("team") ? !isEligible : slot != sttHeroOnTeamSelect) continue;
            // Health is saved as a fraction, so flat points are divided by the hero's full health:
            // 500 points on 2000 add 0.25, the same as a healthPerc of 0.25. The result stops at
            // 1.
            const int unit = effect.ends_with("Perc") ? 1 : FullHealth(*At(statsHeroTeam, slot));
            const float health = GalaxyTeam::Health(slot) + item[effect].ToFloat() / static_cast<float>(unit);
            ConfigManager::DATA_GAMESAVE["teamHealth"].Set(slot, std::min(health, 1.0f));
        }
        return;
    }
}

void FormVSGalaxy::Revive(const Json& item) const {
    const Json revived = ConfigManager::DATA_GAMESAVE["teamRevived"];
    const bool isForTeam = item.Get("teamRevive", false).ToBool();
    for (int slot = 0; slot < revived.Count(); ++slot) {
        // A counter above zero is what ends the offer of another revive, so a team item uses up
        // the chance of each slot.
        if (isForTeam || slot == sttHeroOnTeamSelect) revived.Set(slot, revived[slot].ToInt() + 1);
    }
    effectRevived->Play();
    AudioManager::Play(acRevive);
    h2aPlayer->PlayAnimIntro(kReviveFlashSpeed);
}

void FormVSGalaxy::RestoreStamina(const Json& item) const {
    const bool isForOne = item.ContainsKey("staminaPerc");
    // staminaPerc wins if both keys are there; with neither, the gain is 0.
    const float gain = item.Get(isForOne ? "staminaPerc" : "teamStamPerc", 0).ToFloat();
    for (int slot = 0; slot < GalaxyTeam::Size(); ++slot) {
        if (isForOne ? slot != sttHeroOnTeamSelect : !GalaxyTeam::HasHero(slot)) continue;
        // Stamina is kept under the hero's id, not his slot as health is. A gain of 0.5 on 0.8
        // ends at 1.
        const Json hero = ConfigManager::DATA_GAMESAVE["bosses"][GalaxyTeam::Slot(slot)];
        hero.Set("stamina", std::min(hero["stamina"].ToFloat() + gain, 1.0f));
    }
}
