#include "data/ConfigManager.h"
#include "data/HeroSprite.h"
#include "engine/render/Sprite.h"
#include "galaxy/FormLanding.h"
#include "galaxy/chart/FormGalaxys.h"
#include "galaxy/systems/FormChapter.h"
#include "match/GameManager.h"
#include "menus/home/FormFight.h"
#include "menus/home/FromMainMenu.h"
#include "progression/cubes/FormCube.h"
#include "progression/inventory/PopUpInventory.h"
#include "progression/quests/PopUpAchievements.h"
#include "progression/roster/FormHero.h"
#include "store/PopUpStore.h"

void FromMainMenu::ReadDestinationsAhead() {
    const Ref<FormBase2> destinations[] = {
        FormHero::instance(),       PopUpStore::instance(),  PopUpAchievements::instance(),
        PopUpInventory::instance(), FormCube::instance(),    FormFight::instance(),
        FormLanding::instance(),    FormChapter::instance(), FormGalaxys::instance()};
    for (const Ref<FormBase2>& form : destinations) {
        if (form) GameManager::ReadPicturesAhead(*form->Object());
    }
    // What the screens fill in as they open: the roster's cards and the cubes' prizes, the store's and the
    // inventory's items.
    for (const std::string& heroId : ConfigManager::baseHeroIds) {
        for (const HeroSprite kind : {HeroSprite::Portrait, HeroSprite::CubeTopPrizePortrait}) {
            if (const Ref<Sprite> sprite = ConfigManager::GetHeroSprite(heroId, kind)) sprite->ReadAhead();
        }
    }
    for (const auto& [id, icon] : ConfigManager::itemIcons) {
        if (icon) icon->ReadAhead();
    }
}
