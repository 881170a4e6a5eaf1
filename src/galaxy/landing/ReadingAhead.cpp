/*
 * Reads the pictures of a planet's node map before the screen needs them: those in the map's
 * template, the enemies' and the team's portraits. ReadCurrentMapAhead finds the address in the
 * save and leaves the work to ReadMapAhead, which also takes other planets. The scale and the
 * standing flag are handed on unchanged to each read.
 */
#include "data/ConfigManager.h"
#include "data/HeroSprite.h"
#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "galaxy/FormLanding.h"
#include "galaxy/GalaxyEnemyNode.h"
#include "galaxy/GalaxyTeam.h"
#include "galaxy/PlanetMap.h"
#include "match/GameManager.h"

namespace {

// Passes over a null sprite, so callers can hand on what they loaded without a check.
void ReadAhead(const Ref<Sprite>& sprite, float scale, bool isStanding) {
    if (sprite) sprite->ReadAhead(scale, isStanding);
}

/// The enemies that the planet's nodes hold now, as the map will show them.
std::vector<std::string> EnemiesOf(PlanetAddress address, PlanetMap& map) {
    std::vector<std::string> heroIds;
    const Json enemies = address.Saved()["enemies"];
    for (const std::string& node : enemies.Keys()) heroIds.push_back(enemies[node]["enemyId"].ToString());
    // Heroes fixed in the template are added to those in the save. One that is in both is listed
    // twice and merely requested again.
    for (const Ref<GalaxyEnemyNode>& node : map.nodes()) heroIds.push_back(node->fixedHeroId);
    // A node without a fixed hero gives an empty id, which would name no picture.
    std::erase(heroIds, "");
    return heroIds;
}

}  // namespace

void FormLanding::ReadMapAhead(PlanetAddress address, float scale, bool isStanding) {
    const Ref<PlanetMap> map = PlanetMap::LoadTemplate(address.MapId());
    if (!map) return;
    // The nodes, links and ground, then what the screen fills in as it opens: the enemies and the team.
    GameManager::ReadPicturesAhead(*map->Object(), scale, isStanding);
    for (const std::string& heroId : EnemiesOf(address, *map))
        ReadAhead(Sprite::Load("Prefabs/GUI2/HeroFull/FormLanding/" + heroId), scale, isStanding);
    for (int slot = 0; slot < GalaxyTeam::Size(); ++slot) {
        if (GalaxyTeam::HasHero(slot))
            ReadAhead(ConfigManager::GetHeroSprite(GalaxyTeam::Slot(slot), HeroSprite::SmallPortrait), scale,
                      isStanding);
    }
}

void FormLanding::ReadCurrentMapAhead(float scale, bool isStanding) {
    const Json save = ConfigManager::DATA_GAMESAVE;
    const std::string systemId = save["currentStarSystem"].ToString(), planetId = save["currentPlanet"].ToString();
    // With no current planet there is no map to read, and no index to look up.
    if (planetId.empty()) return;
    ReadMapAhead({ConfigManager::GetStarIndexById(systemId), ConfigManager::GetPlanetIndexById(systemId, planetId)},
                 scale, isStanding);
}
