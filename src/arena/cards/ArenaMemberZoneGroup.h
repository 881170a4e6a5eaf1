#pragma once

#include <functional>
#include <string>
#include <vector>

#include "arena/FirebaseMP.h"
#include "engine/scene/Behaviour.h"

class ArenaMemberZone;
class ScrollView;
class UiRect;

/// An arena's zones as an accordion. One outer scroller picks the open zone and scrolls that zone's own list.
class ArenaMemberZoneGroup : public Behaviour {
public:
    std::vector<Ref<ArenaMemberZone>> zones;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    /// A tap on a row calls `OnUseItem` with its member's user id.
    void RenderLists(const FirebaseMP::Zones& listsData, const std::function<void(const std::string&)>& OnUseItem);
    int selectedZoneIndex() const { return openZone; }
    /// Opens the zone and shares the height out again.
    void SelectZone(int index);
    void RefreshScroll();
    /// Moves `contentPanel` so that `target` sits at the scroller's origin.
    static void SnapTo(const Ref<UiRect>& target, const Ref<UiRect>& contentPanel, const Ref<ScrollView>& scrollRect);

private:
    void ShareHeight() const;

    int zoneCount = 3;
    float zoneGap = 5;
    /// Its content holds no rows, only their height.
    Ref<ScrollView> srDummy;
    Ref<SceneObject> prefabZoneList, zoneContainer;
    Ref<UiRect> rtAll;
    int openZone = 0;
    int entryCount = 0;
};
