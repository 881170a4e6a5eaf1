/*
 * Fills one column of the ladder from the config's stage table, whose keys are the stage numbers
 * written as text.
 */
#include "store/VideoGiftsReward.h"

#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/FactoryObject.h"
#include "menus/lists/ListItemIcon.h"

REGISTER_BEHAVIOUR(VideoGiftsReward);

void VideoGiftsReward::Describe(Fields& fields) { REQUIRED_FIELDS(textStage, imagePoint, listRewards); }

void VideoGiftsReward::Show(int stageNumber, bool isClaimed, const Ref<Sprite>& marker) const {
    textStage->SetText(ToText(stageNumber));
    imagePoint->SetSprite(marker);
    const Json gift = ConfigManager::CONFIG_VideoGift["stage"][ToText(stageNumber)];
    // The rows must be created first, since the loop takes them by index.
    listRewards->CreateObj(gift.Count());
    for (int i = 0; i < gift.Count(); ++i) {
        const Ref<ListItemIcon> row = At(listRewards->listComponents, i)->Get<ListItemIcon>();
        // A gift maps an icon name to an amount, so an entry coin with 5 gives the icon coin and
        // the text x5.
        row->RenderItem(Json::Object({{"icon", gift.GetKeyByIndex(i)}, {"value", "x" + gift[i].ToString()}}));
        row->imgClaimed->SetActive(isClaimed);
    }
}
