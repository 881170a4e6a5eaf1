/*
 * Keeps its own copy of the config's ads and turns them into rows; a click hands back the row's
 * index, which finds the address to open.
 */
#include "store/crossads/AdListManager.h"

#include "engine/Engine.h"
#include "store/crossads/CrossAdsItem.h"
#include "store/crossads/NetworkUtils.h"

REGISTER_BEHAVIOUR(AdListManager);

void AdListManager::Describe(Fields& fields) {
    REQUIRED_FIELDS(rowTemplate, scrollViewContent);
    ACTIONS(HideAd);
}

void AdListManager::Init(const std::optional<CrossAdsConfig>& loaded) {
    // No config leaves the present list alone, while a config without ads clears it.
    if (loaded) adsList = loaded->adsList;
}

void AdListManager::ShowCrossAdsList() {
    if (!adsList) return;
    SetActive(true);
    for (int index = 0; index < Count(*adsList); ++index) {
        const Ref<SceneObject> row = rowTemplate->Copy(scrollViewContent);
        row->SetName(ToText(index));
        row->Get<CrossAdsItem>()->SetAdapter(At(*adsList, index), WhileAlive([this](int i) { OnClickAdsItem(i); }),
                                             index);
    }
}

// value() throws without a list, but rows are made only from one.
void AdListManager::OnClickAdsItem(int index) const { NetworkUtils::OpenWebAddress(At(adsList.value(), index).adsUrl); }
