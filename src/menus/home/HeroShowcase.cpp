/*
 * Picks one hero each time it is activated and dresses the stand, the name, the class icon and the
 * lights to match. The class index ties the last two together: index 2 loads the icon whose path
 * ends in 2 and tints the lights with the third entry of classColors.
 */
#include "menus/home/HeroShowcase.h"

#include "data/ConfigManager.h"
#include "data/Utils.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/effects/Hero2DAnim.h"

REGISTER_BEHAVIOUR(HeroShowcase);

namespace {

/// The selected hero, unless the player owns others and not that one.
std::string FeaturedHeroId() {
    const std::string selected = ConfigManager::DATA_GAMESAVE["character"].ToString();
    const std::vector<std::string> owned = ConfigManager::GetUnlockedHeroIds();
    // A selection that is not owned gives way to the first owned hero. With none owned, the
    // tutorial's hero stands in.
    if (!owned.empty()) return Contains(owned, selected) ? selected : owned.front();
    return ConfigManager::CONFIG_Game["tutorialHero"].ToString();
}

}  // namespace

void HeroShowcase::Describe(Fields& fields) { REQUIRED_FIELDS(stand, heroName, classIcon, lights, classColors); }

void HeroShowcase::OnActivate() {
    const std::string heroId = FeaturedHeroId();
    stand->Show(heroId, false);

    const int classIndex = ConfigManager::GetHeroClassIndex(heroId);
    heroName->SetText(ConfigManager::GetHeroName(heroId));
    classIcon->LoadSprite(Format("Prefabs/GUI2/HeroClass/{}", classIndex));
    for (const Ref<Graphic>& light : lights) light->color = Utils::TintColor(light->color, At(classColors, classIndex));
}
