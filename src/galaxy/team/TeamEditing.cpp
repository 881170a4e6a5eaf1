/*
 * Fills the hero list and the team slots and turns taps on them into edits of
 * `GalaxyTeam::Heroes()`. A tap records a selected card or slot and goes to `ApplyChangeHero`,
 * which writes to the team once both are known. Each change ends in `ShowTeam`, which redraws
 * slots, cards and the power comparison from the team and the two selections, so no widget holds
 * state that must be kept in step by hand.
 */
#include "data/ConfigManager.h"
#include "data/ExtensionMethods.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "galaxy/GalaxyTeam.h"
#include "galaxy/team/PopUpQuestionLand.h"
#include "menus/FactoryObject.h"
#include "menus/GUIManager2.h"
#include "menus/cards/CardHero.h"
#include "menus/popups/PopUpWarning.h"
#include "menus/tutorial/TutorialManagerGUI.h"

namespace {
constexpr float kSelectedScale = 1.06f;
constexpr Color kHintColor{0.4274f, 0.8196f, 1, 1}, kSecretColor = Color::FromHex(0x8a86a8);

// A locked slot holds no hero either, so it has to be ruled out separately.
bool IsFreeSlot(int slot) { return !GalaxyTeam::HasHero(slot) && GalaxyTeam::Slot(slot) != ConfigManager::kLockedSlot; }

/// A hero tapped before a slot waits for one; the player is told which to tap, or why none is free.
void HintSlotToTap() {
    ConfigManager::ShowToast(GalaxyTeam::CountSlots(IsFreeSlot) > 0
                                 ? "再点一个空位，把这位英雄编入队伍。"
                                 : "其他位置尚未解锁。点队伍中的英雄，就能换成这位。");
}

std::string RarityPath(const std::string& prefix, const std::string& heroId) {
    return "Prefabs/GUI2/HeroRare/" + prefix + ConfigManager::CONFIG_CHARACTERS[heroId]["rare"].ToString();
}
}  // namespace

void PopUpQuestionLand::ListHeroes() {
    std::vector<std::string> heroIds = GUIManager2::listHerosRareUp;
    std::erase_if(heroIds, [](const std::string& id) { return !ConfigManager::IsHeroUnlocked(id); });
    factoryCard->CreateObj(Count(heroIds));
    listAllHero.clear();
    for (const std::string& heroId : heroIds) {
        const Ref<CardHero> card = At(factoryCard->listComponents, Count(listAllHero))->Get<CardHero>();
        // `idCard` is the card's index in `listAllHero`; `ApplyChangeHero` uses it to find the
        // hero again, so the two must stay aligned.
        card->idCard = Count(listAllHero);
        GalaxyTeam::ShowHero(*card, heroId, HeroSprite::Portrait);
        card->background->LoadSprite(RarityPath("", heroId));
        card->frame->LoadSprite(RarityPath("", heroId) + "Frame");
        // The old handler goes first: a card that the factory hands out again would otherwise
        // answer one tap twice.
        card->button->onClick.Disconnect(this);
        card->button->onClick.Connect(this, [this, id = card->idCard] { ClickToCardHero(id); });
        listAllHero.push_back(card);
    }
    // An empty team gets the first hero of the list, provided that one is unlocked at all.
    if (GalaxyTeam::CountSlots(GalaxyTeam::HasHero) == 0 && !heroIds.empty())
        GalaxyTeam::Heroes().Set(0, heroIds.front());
}

void PopUpQuestionLand::ShowTeam() const {
    for (int slot = 0; slot < GalaxyTeam::Size(); ++slot) SetHeroSlotTeam(slot);
    for (const Ref<CardHero>& card : listAllHero) {
        const bool isInTeam = ContainsString(GalaxyTeam::Heroes(), card->idHero);
        card->lockObject->SetActive(isInTeam);
        // A hero already in the team cannot be tapped, which keeps the same hero from filling two
        // slots.
        card->button->interactable = !isInTeam;
        card->activeObj->SetActive(card->idCard == idCardSelected);
    }
    cardNone->activeObj->SetActive(idCardSelected == kEmptyingCard);
    ResetRecommended();
}

void PopUpQuestionLand::SetHeroSlotTeam(int slot) const {
    CardHero& card = *At(heroMyTeam, slot);
    if (GalaxyTeam::ShowSlot(card, slot)) {
        GalaxyTeam::ShowHero(card, GalaxyTeam::Slot(slot), HeroSprite::ColumnPortrait);
        card.background->LoadSprite(RarityPath("QL_", card.idHero));
    }
    card.button->interactable = !card.lockObject->IsActiveSelf();
    if (!card.button->interactable) ShowSlotHint(slot);
    card.activeObj->SetActive(slot == idSlotSelected);
    card.Object()->SetLocalScale(Vec3(slot == idSlotSelected ? kSelectedScale : 1));
}

void PopUpQuestionLand::ShowSlotHint(int slot) const {
    // Every second lord opens a slot.
    const Json systems = ConfigManager::CONFIG_GALAXY;
    // Slot 1 names the boss of system 0, slot 2 that of system 2, slot 3 that of system 4. The
    // slot before must be open, so just the next one to win is named and later ones stay secret.
    // The last test keeps the index in range: 5 systems allow slots up to (5 + 1) / 2 = 3, which
    // reads index 4, the last.
    const bool isNext =
        slot >= 1 && GalaxyTeam::Slot(slot - 1) != ConfigManager::kLockedSlot && slot <= (systems.Count() + 1) / 2;
    Text& hint = *At(heroMyTeam, slot)->unlock;
    hint.SetText(
        isNext ? Format("击败\n{}'s boss", ToUpperFirstLetter(ToLower(systems[2 * (slot - 1)]["type"].ToString())))
               : "秘密");
    hint.color = isNext ? kHintColor : kSecretColor;
}

void PopUpQuestionLand::SetEditing(bool isOn) {
    // Leaving drops both selections, so a half-made choice cannot take effect at the next tap.
    // This has to precede `ShowTeam`, which draws the highlights from them.
    if (!isOn) {
        idCardSelected = kNoCard;
        idSlotSelected = kNoSlot;
    }
    editingPanel->SetActive(isOn);
    landingPanel->SetActive(!isOn);
    ShowTeam();
}

void PopUpQuestionLand::OpenEditTeam() {
    if (ConfigManager::GetTotalHeroesUnlocked() <= 1)
        return PopUpWarning::instance()->Show("无法使用", "你只有一个英雄。 开箱子获得一个新的英雄。  ");
    SetEditing(true);
    TutorialManagerGUI::OnFinishAction(TutorialActionGUI::OpenSecondHeroSlot);
}

void PopUpQuestionLand::CloseEditTeam() {
    if (!CheckTeamNull()) {
        int packed = 0;
        for (int slot = 0; slot < GalaxyTeam::Size(); ++slot) {
            if (!GalaxyTeam::HasHero(slot)) continue;
            const std::string heroId = GalaxyTeam::Slot(slot);
            // The slot is emptied before the hero is written back, because both may be the same
            // slot; the other order would erase the hero. Hero A, empty, hero B becomes A, B,
            // empty: A is rewritten in slot 0, and B moves from slot 2 to slot 1.
            GalaxyTeam::Heroes().Set(slot, ConfigManager::kEmptySlot);
            GalaxyTeam::Heroes().Set(packed++, heroId);
        }
        SetEditing(false);
    }
    TutorialManagerGUI::OnFinishAction(TutorialActionGUI::CloseTeamSetup);
}

void PopUpQuestionLand::ClickToSlotHero(int slot) {
    idSlotSelected = slot;
    ApplyChangeHero();
    if (!editingPanel->IsActiveSelf()) OpenEditTeam();
}

void PopUpQuestionLand::ClickToCardHero(int idCard) {
    idCardSelected = idCard;
    // The emptying card gets no hint, since the hint speaks of placing a hero.
    if (idSlotSelected == kNoSlot && idCard != kEmptyingCard) HintSlotToTap();
    ApplyChangeHero();
}

void PopUpQuestionLand::ApplyChangeHero() {
    if (idCardSelected != kNoCard && idSlotSelected != kNoSlot) {
        // The card is used up while the slot stays selected. With slot 1 selected, tapping card 3
        // and then card 5 leaves the hero of card 5 there; a tap on slot 2 afterwards just moves
        // the selection and places nobody.
        const int card = std::exchange(idCardSelected, kNoCard);
        GalaxyTeam::Heroes().Set(idSlotSelected,
                                 card == kEmptyingCard ? ConfigManager::kEmptySlot : At(listAllHero, card)->idHero);
        TutorialManagerGUI::OnFinishAction(TutorialActionGUI::EquipSecondHeroSlot);
    }
    ShowTeam();
}
