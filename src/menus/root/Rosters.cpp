/*
 * Works out lists and figures that the menus show from the save and the configuration.
 * `RefreshListHero` sorts the heroes in use by rarity and by power, in both directions.
 * `ShowRankExpire` tells what an arena rank has decayed to and when the next step falls.
 * `CalculatorTotalEnemy` counts the enemies of the galaxy maps and writes the totals into the save
 * data.
 */
#include <map>

#include "arena/ArenaStats.h"
#include "arena/FirebaseMP.h"
#include "data/ConfigManager.h"
#include "data/HeroStats.h"
#include "data/Rarity.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "galaxy/GalaxyEnemyNode.h"
#include "menus/GUIManager2.h"
#include "menus/cards/CardRank.h"

namespace {

using HeroScores = std::map<std::string, int>;

/// A decayed rank is shown within these bounds.
constexpr int kHighestShownRank = 999;

// Lets one form of an awakening pair through. If A awakens to B, A is listed while B is locked;
// once B is unlocked, B is listed and A drops out.
bool IsFormInUse(const std::string& heroId) {
    const Json hero = ConfigManager::CONFIG_CHARACTERS[heroId];
    if (hero.ContainsKey("awakenFrom") && !ConfigManager::IsHeroUnlocked(heroId)) return false;
    return !hero.ContainsKey("awakenTo") || !ConfigManager::IsHeroUnlocked(hero["awakenTo"].ToString());
}

/// Heroes of equal score keep their order.
template <class Order>
std::vector<std::string> SortedBy(std::vector<std::string> heroIds, const HeroScores& scores, Order order) {
    // `at` throws for an unknown id, so every hero passed in needs an entry in `scores`.
    std::ranges::stable_sort(heroIds, order, [&](const std::string& heroId) { return scores.at(heroId); });
    return heroIds;
}

int CountEnemies(int systemIndex, int planetIndex) {
    // Counts in the map's template, found by index: planet 2 of system 0 is `MapTest/0_2`. The
    // order of systems and planets in the save must therefore match the template names.
    const Ref<SceneObject> map = Template::Load(Format("Prefabs/GUI/Galaxy/MapTest/{}_{}", systemIndex, planetIndex));
    return CountIf(map->GetAllInChildren<GalaxyEnemyNode>(), [](const auto& node) { return !node->heroId.empty(); });
}

}  // namespace

void GUIManager2::RefreshListHero() {
    std::vector<std::string> listed;
    HeroScores rarities;
    HeroScores ratings;
    for (const std::string& heroId : ConfigManager::DATA_GAMESAVE["bosses"].Keys()) {
        if (!IsFormInUse(heroId)) continue;
        const auto rarity = TryParseEnum<Rarity>(ConfigManager::CONFIG_CHARACTERS[heroId]["rare"].ToString());
        if (!rarity) {
            Log::Warning("Lỗi kiểu Rare của Hero");
            // Skipped before anything is stored, so the list and both score maps hold the same
            // heroes.
            continue;
        }
        listed.push_back(heroId);
        rarities[heroId] = static_cast<int>(*rarity);
        ratings[heroId] = HeroStats::GetPlayerHeroStats(heroId, GameType::Versus)->powerRating;
    }
    listHerosRareUp = SortedBy(listed, rarities, std::less());
    listHerosRareDown = SortedBy(listed, rarities, std::greater());
    // Sorting the rarity lists again by rating leaves ties in rarity order. Two heroes rated 50
    // with rarities 1 and 2 come out as 1, 2 going up and 2, 1 going down.
    listHerosPowerUp = SortedBy(listHerosRareUp, ratings, std::less());
    listHerosPowerDown = SortedBy(listHerosRareDown, ratings, std::greater());
}

// The rank drops one for each full step of `expire` minutes since the last arena. With a step of
// 1000, 2500 minutes away and rank 10, two steps have passed: rank 8 is shown, and the next drop
// is 1000 × 3 - 2500 = 500 minutes off, written as 0d 8h 21m. Only the card changes, not the rank
// in `arenaStats`.
void GUIManager2::ShowRankExpire(const ArenaStats& arenaStats, const Ref<CardRank>& cardRankExpire) {
    const double stepMinutes = ConfigManager::CONFIG_Arena["time"]["expire"].ToDouble();
    const double minutesAway = (FirebaseMP::GetServerTime() - arenaStats.lastArenaEnded).TotalMinutes();
    const int steps = TruncateToInt(minutesAway / stepMinutes);
    // Outside an arena the rank decays; inside one, only a rank above the lowest can.
    const bool isCandidate = arenaStats.arenaId.empty() || (minutesAway > 0 && arenaStats.rank >= 1);
    const int shownRank = std::clamp(arenaStats.rank - steps, 0, kHighestShownRank);
    const bool isShown = isCandidate && shownRank > 0;
    cardRankExpire->SetActive(isShown);
    if (!isShown) return;

    const auto [tier, level] = FirebaseMP::GetRankIndex(shownRank);
    const std::string tierKey = ConfigManager::CONFIG_Arena["rank"].GetKeyByIndex(tier);
    cardRankExpire->imageRank->LoadSprite(Format("Prefabs/GUI2/Rank/SampleSize/{}{}", tierKey, level));
    const TimeSpan left = TimeSpan::FromMinutes(stepMinutes * (steps + 1) - minutesAway);
    // The minute that has begun counts as a whole one, so the last minute reads 1 and not 0.
    cardRankExpire->timeCountDown->SetText(Format("{}d {}h {}m ", left.Days(), left.Hours(), left.Minutes() + 1));
}

void GUIManager2::CalculatorTotalEnemy() {
    const Json systems = ConfigManager::DATA_GAMESAVE["galaxy"];
    for (int system = 0; system < systems.Count(); ++system) {
        const Json planets = systems[system]["planets"];
        int total = 0;
        for (int planet = 0; planet < planets.Count(); ++planet) {
            const int enemies = CountEnemies(system, planet);
            // Goes into the save's own planet entry. This method does not call `SaveGame`.
            planets[planet].Set("totalEnemies", enemies);
            total += enemies;
        }
        systems[system].Set("totalEnemies", total);
    }
}
