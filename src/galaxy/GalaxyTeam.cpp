/*
 * Reads the team from the save's parallel arrays teamHeroes, teamHealth and teamRevived, where one
 * slot index addresses the same hero in all three. Nothing is cached, so each call sees the save
 * as it stands. Screens call ShowSlot first and go on to ShowHero only when it reports a hero.
 */
#include "galaxy/GalaxyTeam.h"

#include "data/ConfigManager.h"
#include "data/HeroStats.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "menus/cards/CardHero.h"

namespace {
constexpr float kStarWidth = 40;
}

Json GalaxyTeam::Heroes() { return ConfigManager::DATA_GAMESAVE["teamHeroes"]; }

bool GalaxyTeam::HasHero(int slot) { return ConfigManager::IsHeroSlot(Slot(slot)); }

float GalaxyTeam::Health(int slot) { return ConfigManager::DATA_GAMESAVE["teamHealth"][slot].ToFloat(); }

bool GalaxyTeam::WasRevived(int slot) { return ConfigManager::DATA_GAMESAVE["teamRevived"][slot].ToInt() > 0; }

// Takes a plain function pointer, so HasHero, IsAlive or a lambda without captures fits. Each true
// adds 1: heroes alive in slots 0 and 2 give 2.
int GalaxyTeam::CountSlots(bool (*test)(int slot)) {
    int count = 0;
    for (int slot = 0; slot < Size(); ++slot) count += test(slot);
    return count;
}

int GalaxyTeam::PowerOf(const std::string& heroId) {
    return HeroStats::GetPlayerHeroStats(heroId, GameType::Versus)->powerRating;
}

bool GalaxyTeam::ShowSlot(CardHero& card, int slot) {
    const bool hasHero = HasHero(slot);
    const bool isLocked = Slot(slot) == ConfigManager::kLockedSlot;
    card.idCard = slot;
    // The words for empty and locked slots never reach the card as a hero id.
    card.idHero = hasHero ? Slot(slot) : "";
    card.openObject->SetActive(hasHero);
    card.lockObject->SetActive(isLocked);
    card.nullObject->SetActive(!hasHero && !isLocked);
    // For a slot without a hero, the health bar and the died mark keep their former state.
    if (hasHero && card.healthBar) card.healthBar->SetFill(Health(slot));
    if (hasHero && card.diedObj) card.diedObj->SetActive(!IsAlive(slot));
    return hasHero;
}

void GalaxyTeam::ShowHero(CardHero& card, const std::string& heroId, HeroSprite picture) {
    const int level = ConfigManager::GetHeroLevel(heroId);
    card.idHero = heroId;
    card.imageHero->SetSprite(ConfigManager::GetHeroSprite(heroId, picture));
    card.classHero->LoadSprite(ClassIconPath(heroId));
    card.powerUp->SetText(ToText(PowerOf(heroId)));
    if (card.nameHero) card.nameHero->SetText(ConfigManager::GetHeroName(heroId));
    // The width reveals one star per level: level 3 gives 120.
    if (card.star) card.star->Get<UiRect>()->SetWidth(kStarWidth * static_cast<float>(level));
    // Lights up when experience has earned a whole level not yet taken: at level 2, 3.4 shows the
    // mark and 2.9 does not.
    if (card.icon_Attention)
        card.icon_Attention->SetActive(level < FloorToInt(ConfigManager::GetHeroLevelByExp(heroId)));
}

std::string GalaxyTeam::ClassIconPath(const std::string& heroId) {
    return Format("Prefabs/GUI2/HeroClass/{}", ConfigManager::GetHeroClassIndex(heroId));
}
