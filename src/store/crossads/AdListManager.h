#pragma once

#include <optional>

#include "engine/scene/Behaviour.h"
#include "store/crossads/CrossAdsConfig.h"

/// A scrolling list of all advertised apps. The game itself never opens it.
class AdListManager : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void Init(const std::optional<CrossAdsConfig>& loaded);
    /// Adds a row for each ad; the rows of an earlier call stay.
    void ShowCrossAdsList();
    void ShowAd() { ShowCrossAdsList(); }
    void HideAd() { SetActive(false); }
    void OnClickAdsItem(int index) const;

private:
    Ref<SceneObject> rowTemplate, scrollViewContent;
    std::optional<std::vector<AdsItem>> adsList;
};
