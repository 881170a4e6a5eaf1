#include "data/ConfigManager.h"
#include "data/HeroSprite.h"
#include "engine/render/Sprite.h"
#include "galaxy/FormLanding.h"
#include "galaxy/planets/FormPlanet.h"
#include "match/GameManager.h"
#include "menus/home/FormFight.h"
#include "menus/home/FromMainMenu.h"
#include "progression/inventory/PopUpInventory.h"
#include "progression/roster/FormHero.h"
#include "store/PopUpStore.h"

namespace {

/// Of each picture's own size: a quarter of the memory of the match's coarse copies, and as blurred only until the
/// screen's own draws have had the finer copies made, a few frames into its fade.
constexpr float kPreviewScale = 0.25f;
/// What a screen showed goes back to its preview soon after the player has left it.
constexpr bool kStanding = true;

}  // namespace

void FromMainMenu::ReadDestinationsAhead() {
    // Those whose pictures are large enough to hold up their first frame, or to come in after its fade (the fight
    // button's mode posters, on the way to the galaxy); each copy held costs memory on the home.
    const Ref<FormBase2> destinations[] = {FormHero::instance(), PopUpStore::instance(), PopUpInventory::instance(),
                                           FormFight::instance(), FormLanding::instance()};
    for (const Ref<FormBase2>& form : destinations) {
        if (form) GameManager::ReadPicturesAhead(*form->Object(), kPreviewScale, kStanding);
    }
    // The heroes screen places its figure from a template as it opens.
    FormHero::ReadFigureAhead();
    // The galaxy's planets fill in the emblem that the furthest one gives as they open.
    FormPlanet::ReadRewardAhead(kPreviewScale, kStanding);
    // What they fill in as they open: the roster's cards, the store's and the inventory's items.
    for (const std::string& heroId : ConfigManager::baseHeroIds) {
        if (const Ref<Sprite> portrait = ConfigManager::GetHeroSprite(heroId, HeroSprite::Portrait)) {
            portrait->ReadAhead(kPreviewScale, kStanding);
        }
    }
    for (const auto& [id, icon] : ConfigManager::itemIcons) {
        if (icon) icon->ReadAhead(kPreviewScale, kStanding);
    }
}

bool FromMainMenu::BuildDestinationsAhead() {
    // The heroes screen's cards are made as it first opens, one for each hero; the store's rows each time it opens.
    return FormHero::MakeCardAhead() || PopUpStore::MakeRowAhead();
}
