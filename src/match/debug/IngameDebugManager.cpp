/*
 * Fills four dropdowns and shows the current match setup in them. Init works out the hero ids,
 * keeps them in two vectors and fills the hero pickers from those same vectors, so an entry's
 * index is also its id's index. ShowHeroes relies on that order and so needs Init to have run.
 * Activation and deactivation switch three pickers together; ddMap is filled, but its visibility
 * is left alone.
 */
#include "match/debug/IngameDebugManager.h"

#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "match/GameManager.h"

REGISTER_BEHAVIOUR(IngameDebugManager);

namespace {

using Ids = std::vector<std::string>;

template <class Entries, class NameOf>
void Fill(Dropdown& picker, const Entries& entries, NameOf nameOf) {
    std::vector<std::string> options;
    for (const auto& entry : entries) options.push_back(ToUpper(nameOf(entry)));
    picker.SetOptions(std::move(options));
}

Ids HeroesOnOffer(bool (*isKnown)(const std::string&)) {
    Ids ids = ConfigManager::baseHeroIds;
    // The ids are a copy, so erasing here leaves the config's list whole. A debug user skips the
    // filter and gets every base hero.
    if (!GameManager::IsDebugUser()) std::erase_if(ids, std::not_fn(isKnown));
    return ids;
}

void ShowHero(Dropdown& picker, const Ids& ids, const std::string& heroId) {
    picker.SetValueSilently(IndexOf(ids, heroId));
    // The name comes from heroId itself and not from the entry at the chosen index.
    picker.caption->SetText(ToUpper(ConfigManager::GetHeroName(heroId)));
}

}  // namespace

void IngameDebugManager::Describe(Fields& fields) { REQUIRED_FIELDS(ddMap, ddAI, ddPlayer, ddEnemy); }

void IngameDebugManager::OnActivate() { ShowPickers(true); }

void IngameDebugManager::OnDeactivate() { ShowPickers(false); }

void IngameDebugManager::ShowPickers(bool isShown) {
    for (const Ref<Dropdown>& picker : {ddPlayer, ddEnemy, ddAI}) picker->SetActive(isShown);
}

void IngameDebugManager::ShowPlayerPicker() { ddPlayer->SetActive(true); }

void IngameDebugManager::Init() {
    playerHeroIds = HeroesOnOffer(ConfigManager::IsHeroUnlocked);
    // One fight is enough to offer a hero as an enemy; a count of 0 leaves it out.
    enemyHeroIds = HeroesOnOffer([](const std::string& id) { return ConfigManager::GetHeroFightsAgainst(id) > 0; });
    Fill(*ddAI, ConfigManager::CONFIG_AI["DifLevel"].Values(),
         [](const Json& level) { return level["name"].ToString(); });
    Fill(*ddMap, ConfigManager::fullMapIds, std::identity());
    Fill(*ddPlayer, playerHeroIds, ConfigManager::GetHeroName);
    Fill(*ddEnemy, enemyHeroIds, ConfigManager::GetHeroName);
}

void IngameDebugManager::ShowHeroes(const std::string& playerHeroId, const std::string& enemyHeroId) {
    ShowHero(*ddPlayer, playerHeroIds, playerHeroId);
    ShowHero(*ddEnemy, enemyHeroIds, enemyHeroId);
}

void IngameDebugManager::ShowAILevel(int level) { ddAI->SetValueSilently(level); }
