/*
 * Rotates the icons of the promoted packs, one for each changeDelay. An activation reloads the
 * list from the game save and starts the ShowNext routine, which loops while there are icons.
 */
#include "store/BannerPromotion.h"

#include "data/ConfigManager.h"
#include "data/helpers/JsonHelpers.h"
#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"
#include "store/PopUpStore.h"

REGISTER_BEHAVIOUR(BannerPromotion);

void BannerPromotion::Describe(Fields& fields) {
    REQUIRED_FIELDS(container, imgIcon);
    OPTIONAL_FIELDS(twnTrans, changeDelay);
    ACTIONS(OnClickBannerPromo);
}

void BannerPromotion::OnActivate() {
    // Until the configuration has loaded there is no list to read, so the banner stays idle until
    // a later activation.
    if (!ConfigManager::LOADED_ALL) return;
    RefreshData();
    Run(ShowNext());
}

void BannerPromotion::OnClickBannerPromo() { PopUpStore::OpenOn(StoreCategory::promo); }

void BannerPromotion::RefreshData() {
    packIcons.clear();
    for (const std::string& id : ToArrayString(ConfigManager::DATA_GAMESAVE["promo"].Get("packIds"))) {
        packIcons.push_back(ConfigManager::itemIcons.at(id));
    }
}

Routine BannerPromotion::ShowNext() {
    container->SetActive(!packIcons.empty());
    while (!packIcons.empty()) {
        // Three icons give 0, 1, 2, 0 and so on, starting from -1. An index left from a longer
        // list falls back to 0, and a lone icon stays put without replaying its tweens.
        const int before = std::exchange(curIndex, curIndex + 1 < Count(packIcons) ? curIndex + 1 : 0);
        imgIcon->SetSprite(At(packIcons, curIndex));
        if (curIndex != before) Utils::PlayTweens(twnTrans, true, true, true);
        co_await Wait::Seconds(changeDelay);
    }
}
