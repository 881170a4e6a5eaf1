/*
 * Builds the list of unlocked heroes and lets the player put them in the solo slot or the team
 * slots. A change needs a slot and a roster card, which may be tapped in either order; whichever
 * comes second triggers ApplyChangeHero. The slot cards themselves hold the current line-up, and
 * StoreLineUp reads it back from them into the save and Firebase. The roster has to be built
 * before the line-up is loaded, as loading looks up and locks roster cards.
 */
#include "arena/screens/FormArena.h"
#include "data/ConfigManager.h"
#include "data/HeroStats.h"
#include "data/helpers/JsonHelpers.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "menus/FactoryObject.h"
#include "menus/GUIManager2.h"
#include "menus/cards/CardHero.h"
#include "menus/tutorial/TutorialManagerGUI.h"
#include "progression/cubes/FormCube.h"

namespace {

constexpr Vec2 kStarSize{40, 48};
constexpr float kPickedScale = 1.06f;

std::string RarityArt(std::string_view prefix, const std::string& heroId) {
    return Format("Prefabs/GUI2/HeroRare/{}{}", prefix, ConfigManager::CONFIG_CHARACTERS[heroId]["rare"].ToString());
}

void ShowHero(CardHero& card, const std::string& heroId, HeroSprite picture) {
    const int level = ConfigManager::GetHeroLevel(heroId);
    card.idHero = heroId;
    card.imageHero->SetSprite(ConfigManager::GetHeroSprite(heroId, picture));
    card.classHero->LoadSprite("Prefabs/GUI2/HeroClass/" + ToText(ConfigManager::GetHeroClassIndex(heroId)));
    card.nameHero->SetText(ConfigManager::GetHeroName(heroId));
    card.powerUp->SetText(ToText(HeroStats::GetPlayerHeroStats(heroId, GameType::Versus)->powerRating));
    // The width grows by one star for each level, so level 3 gives 120 by 48.
    card.star->Get<UiRect>()->SetSize({kStarSize.x * static_cast<float>(level), kStarSize.y});
    // Lights up when experience has earned a higher level than the hero has. At level 3, an earned
    // 4.7 is cut to 4 and shows the mark, while 3.9 is cut to 3 and does not.
    card.icon_Attention->SetActive(level < TruncateToInt(ConfigManager::GetHeroLevelByExp(heroId)));
}

}  // namespace

std::vector<std::string> FormArena::Roster() {
    std::vector<std::string> heroIds = GUIManager2::listHerosRareUp;
    std::erase_if(heroIds, [](const std::string& heroId) { return !ConfigManager::IsHeroUnlocked(heroId); });
    return heroIds;
}

std::vector<Ref<CardHero>> FormArena::LineUpCards() const { return IsTeam() ? myTeam : std::vector{cardSolo}; }

void FormArena::BuildRoster() {
    const std::vector<std::string> roster = Roster();
    listHero->CreateObj(Count(roster));
    listAllHero.clear();
    for (const std::string& heroId : roster) {
        const Ref<CardHero> card = At(listHero->listComponents, Count(listAllHero))->Get<CardHero>();
        // The id equals the card's index in listAllHero. ApplyChangeHero uses it as that index, so
        // the two must stay in step.
        card->idCard = Count(listAllHero);
        ShowHero(*card, heroId, HeroSprite::Portrait);
        card->background->LoadSprite(RarityArt("", heroId));
        card->frame->LoadSprite(RarityArt("", heroId) + "Frame");
        card->lockObject->SetActive(false);
        card->toggle->onChanged.Clear();
        card->toggle->onChanged.Connect(this, [this, card](bool) { ClickToCardHero(card); });
        card->button->onClick.Clear();
        card->button->onClick.Connect(this, [this, card] { OpenPopupRevive(card); });
        ConfigManager::AttachUIAudio(card->Object());
        listAllHero.push_back(card);
    }
}

void FormArena::LoadLineUp() {
    const Json saved = ConfigManager::DATA_GAMESAVE["arena"];
    std::vector<std::string> heroIds =
        IsTeam() ? ToArrayString(saved["heroes"]) : std::vector{saved["heroSolo"].ToString()};
    // One empty slot discards the whole saved line-up: with three slots saved as A, empty, C, the
    // first three roster heroes are placed instead. Filling only the gap could put the same hero
    // in twice. The roster needs at least as many heroes as there are slots.
    const bool hasGap = Contains(heroIds, "");
    for (int slot = 0; slot < Count(heroIds); ++slot) {
        At(LineUpCards(), slot)->idCard = slot;
        SetHeroSlotTeam(slot, hasGap ? At(listAllHero, slot)->idHero : At(heroIds, slot));
    }
    StoreLineUp();
}

// Team and solo are saved under separate keys, the team as an array and the solo hero as a plain
// string, which is the form LoadLineUp reads back.
void FormArena::StoreLineUp() const {
    std::vector<std::string> heroIds;
    for (const Ref<CardHero>& card : LineUpCards()) heroIds.push_back(card->idHero);
    ConfigManager::DATA_GAMESAVE["arena"].Set(IsTeam() ? "heroes" : "heroSolo",
                                              IsTeam() ? ToJsonArray(heroIds) : Json(At(heroIds, 0)));
    FirebaseMP::SetTeam(heroIds);
}

// In solo the slot number is ignored. The new hero's roster card gets locked here, but freeing the
// hero that was in the slot is left to the caller.
void FormArena::SetHeroSlotTeam(int idSlot, const std::string& idHero) const {
    CardHero& card = IsTeam() ? *At(myTeam, idSlot) : *cardSolo;
    if (IsTeam()) card.background->LoadSprite(RarityArt("QL_", idHero));
    ShowHero(card, idHero, IsTeam() ? HeroSprite::ColumnPortrait : HeroSprite::Full);
    On_Off_CardHero(idHero, false);
}

void FormArena::On_Off_CardHero(const std::string& nameHero, bool status) const {
    for (const Ref<CardHero>& card : listAllHero) {
        // A status of true means the hero is free to pick, so the lock shows the opposite.
        if (card->idHero == nameHero) card->lockObject->SetActive(!status);
    }
}

void FormArena::SetActiveSlotHero(int idCard, bool status) const {
    // Lets callers drop the selection without checking first whether there was one.
    if (idCard == kNoSlot) return;
    At(myTeam, idCard)->activeObj->SetActive(status);
    At(myTeam, idCard)->Object()->SetLocalScale(Vec3(status ? kPickedScale : 1));
}

void FormArena::HighlightRosterCard(int idCard) const {
    for (const Ref<CardHero>& card : listAllHero) card->activeObj->SetActive(card->idCard == idCard);
}

void FormArena::ShowEditor(bool isShown) {
    LockTopBar(isShown);
    // Forgets the selected slot and removes its highlight in one step, both on opening and on
    // closing, so no choice carries over to the next edit.
    SetActiveSlotHero(std::exchange(idSlotSelected, kNoSlot), false);
    popUpEditTeam->SetActive(isShown);
    // The live cards are moved into the popup and back instead of being copied, so an edit needs
    // no syncing with the main tab.
    cardSolo->Object()->SetParent(isShown ? popUp_cardSolo : At(tabObject, 0), SceneObject::Keep::LocalPlacement);
    teamObj->SetParent(isShown ? popUp_cardTeam : At(tabObject, 1), SceneObject::Keep::LocalPlacement);
}

void FormArena::OpenPopUpEditTeam() {
    if (rankStage == ArenaState::end) return;
    CountdownDie();
    ShowEditor(true);
}

void FormArena::ClosePopUpEditTeam() {
    ShowEditor(false);
    // OnActivate closes the popup before LoadLineUp has filled the slots. Storing at that point
    // would write whatever the cards still hold over the saved line-up.
    if (!isFirst) StoreLineUp();
}

void FormArena::ClickToSlotHero(const Ref<CardHero>& card) {
    if (rankStage == ArenaState::end) return;
    // Opening the popup resets the selected slot, so it has to happen before this tap's slot is
    // recorded.
    if (!popUpEditTeam->IsActiveSelf()) OpenPopUpEditTeam();
    if (IsTeam()) {
        SetActiveSlotHero(idSlotSelected, false);
        SetActiveSlotHero(card->idCard, true);
        card->Object()->MoveToLast();
    }
    idSlotSelected = card->idCard;
    if (idCardSelected != kNoCard) ApplyChangeHero();
}

void FormArena::ClickToCardHero(const Ref<CardHero>& card) {
    idCardSelected = card->idCard;
    HighlightRosterCard(idCardSelected);
    // Solo has just one place to fill, so a roster tap applies there without a slot being chosen.
    if (idSlotSelected != kNoSlot || !IsTeam()) ApplyChangeHero();
}

void FormArena::ApplyChangeHero() {
    // The old hero is freed before the new one is locked. If both are the same hero, the reverse
    // order would leave its roster card unlocked while it is in the line-up.
    On_Off_CardHero((IsTeam() ? At(myTeam, idSlotSelected) : cardSolo)->idHero, true);
    // The roster choice is used up here but the slot stays selected, so the next roster tap
    // replaces the hero in the same slot.
    SetHeroSlotTeam(idSlotSelected, At(listAllHero, std::exchange(idCardSelected, kNoCard))->idHero);
    CountdownDie();
    HighlightRosterCard(kNoCard);
    TutorialManagerGUI::OnFinishAction(TutorialActionGUI::EquipSecondHeroSlot);
}

void FormArena::ChangeFormCube() {
    FormCube::instance()->isBackFormArena = true;
    ChangeForm(FormCube::instance());
}
