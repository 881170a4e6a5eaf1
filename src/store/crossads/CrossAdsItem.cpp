/*
 * Shows one ad as a row: its texts at once, its icon when the download ends. A click reports the
 * row's index to whoever filled the row.
 */
#include "store/crossads/CrossAdsItem.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "store/crossads/CrossAdTextureInfo.h"
#include "store/crossads/CrossAdsConfig.h"
#include "store/crossads/NetworkUtils.h"

REGISTER_BEHAVIOUR(CrossAdsItem);

void CrossAdsItem::Describe(Fields& fields) {
    REQUIRED_FIELDS(icon, title, description);
    ACTIONS(OnButtonClick);
}

void CrossAdsItem::SetAdapter(const AdsItem& adsItem, OnItemClick onClick, int rowIndex) {
    onClickDel = std::move(onClick);
    index = rowIndex;
    title->SetText(adsItem.adsTitle);
    description->SetText(adsItem.adsDescription);
    if (cachedTexture) return icon->SetSprite(cachedTexture);
    // A failed download leaves the texture none, so HasIcon stays false and a later SetAdapter
    // tries again.
    Run(NetworkUtils::DownloadImage({adsItem.adsIconUrl, index}, [this](const CrossAdTextureInfo& downloaded) {
        cachedTexture = downloaded.texture;
        icon->SetSprite(cachedTexture);
    }));
}

void CrossAdsItem::OnButtonClick() const {
    if (onClickDel) onClickDel(index);
}
