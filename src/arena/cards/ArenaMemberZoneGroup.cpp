/*
 * Stacks the zones and drives them from one outer scroller. `OnCreate` makes the zones, so it has
 * to come before `RenderLists`, which fills them and sizes the scroller's content. Each scroll
 * then goes through `RefreshScroll`, which either opens another zone or moves the open one's list.
 * `SelectZone` shares out the heights before it places the zones, because each position is summed
 * from the heights above it.
 */
#include "arena/cards/ArenaMemberZoneGroup.h"

#include "arena/cards/ArenaMemberZone.h"
#include "arena/cards/ListItem_ArenaMember.h"
#include "data/helpers/SceneHelpers.h"
#include "engine/Engine.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

REGISTER_BEHAVIOUR(ArenaMemberZoneGroup);

namespace {

constexpr std::array zoneNames{"PROMOTION ZONE", "RETENTION ZONE", "REGELATION ZONE"};

}  // namespace

void ArenaMemberZoneGroup::Describe(Fields& fields) {
    REQUIRED_FIELDS(srDummy, prefabZoneList, zoneContainer, rtAll);
    OPTIONAL_FIELDS(zoneCount, zoneGap);
}

void ArenaMemberZoneGroup::OnCreate() {
    srDummy->onScrolled.Connect(this, [this] { RefreshScroll(); });
    for (int i = 0; i < zoneCount; ++i) zones.push_back(prefabZoneList->Copy(zoneContainer)->Get<ArenaMemberZone>());
}

void ArenaMemberZoneGroup::RenderLists(const FirebaseMP::Zones& listsData,
                                       const std::function<void(const std::string&)>& OnUseItem) {
    const std::array<int, 3> limits = FirebaseMP::GetZoneLimits(FirebaseMP::selectedRankType);
    entryCount = 0;
    for (int i = 0; i < Count(listsData); ++i) {
        ArenaMemberZone& zone = *At(zones, i);
        const int members = Count(At(listsData, i));
        zone.RenderListArena(At(listsData, i));
        zone.txtTitle->SetText(members == 0 ? At(zoneNames, i)
                                            : Format("{}   ({}/{})", At(zoneNames, i), members, At(limits, i)));
        for (const Ref<ListItem_ArenaMember>& row : zone.arenaListItems) {
            // The count runs on across zones: after a first zone of 10 rows the next one starts at
            // 11.
            row->txtIndex->SetText(ToText(++entryCount));
            AttachEventTrigger(row->Object(), &PointerEvents::onClick, this,
                               [OnUseItem, userId = row->mem->userId] { OnUseItem(userId); });
        }
    }
    srDummy->Content()->SetHeight(ArenaMemberZone::entryHeight * static_cast<float>(entryCount));
    SelectZone(openZone);
    RefreshScroll();
}

void ArenaMemberZoneGroup::SelectZone(int index) {
    At(zones, openZone)->objSelected->SetActive(false);
    At(zones, index)->objSelected->SetActive(true);
    openZone = index;
    ShareHeight();
    float y = 0;
    for (const Ref<ArenaMemberZone>& zone : zones) {
        zone->rtAll->SetAnchoredPosition({zone->rtAll->AnchoredPosition().x, y});
        y -= zone->rtAll->Height() + zoneGap;
    }
}

// The closed zones' headers, and the player's row if the open zone lacks it, are set aside first.
// With 3 zones, a gap of 5, a height of 800 and the player elsewhere, the open zone is offered 800
// - 152 - 94 = 554.
void ArenaMemberZoneGroup::ShareHeight() const {
    const ArenaMemberZone& open = *At(zones, openZone);
    const int last = Count(zones) - 1;
    const float headers = (ArenaMemberZone::headerHeight + zoneGap) * static_cast<float>(last);
    const float playersRow = open.myUserIndex() < 0 ? ArenaMemberZone::entryHeight : 0;
    float leftover = open.SetHeight(rtAll->Height() - headers - playersRow, false);
    for (int step = 0; step <= last; ++step) {
        // What is left goes to the closed zones on top of their collapsed height, from the first
        // on. With the last zone open the walk runs backwards, so its neighbour is served first.
        const int i = openZone == last ? last - step : step;
        if (i != openZone) leftover = At(zones, i)->SetHeight(leftover + At(zones, i)->GetCollapsedHeight(), false);
    }
}

// Turns the outer position into a row. With zones of 10, 20 and 20 rows and y at 0.5, row 25 falls
// in the second zone, whose list goes to (30 - 25) / 20 = 0.25.
void ArenaMemberZoneGroup::RefreshScroll() {
    const float row = (1 - srDummy->NormalizedPosition().y) * static_cast<float>(entryCount);
    int rowsSoFar = 0;
    for (int i = 0; i < Count(zones); ++i) {
        const int rows = Count(At(zones, i)->membersData);
        rowsSoFar += rows;
        if (rows == 0 || RoundToInt(row) >= rowsSoFar) continue;
        if (i != openZone) return SelectZone(i);
        return At(zones, i)->scrollRect->SetNormalizedOn(
            kAxisY, (static_cast<float>(rowsSoFar) - row) / static_cast<float>(rows));
    }
    // Reached when the scroller is at its very end, or when no zone has rows.
    At(zones, openZone)->scrollRect->SetNormalizedOn(kAxisY, 0);
}

void ArenaMemberZoneGroup::SnapTo(const Ref<UiRect>& target, const Ref<UiRect>& contentPanel,
                                  const Ref<ScrollView>& scrollRect) {
    Layout::Now();
    const SceneObject& scroller = *scrollRect->Object();
    contentPanel->SetAnchoredPosition(
        Vec2(scroller.ToLocal(contentPanel->Position()) - scroller.ToLocal(target->Position())));
}
