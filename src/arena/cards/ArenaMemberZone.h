#pragma once

#include "arena/cards/ListArenaMembers.h"

class ScrollView;
class Text;
class UiRect;

/// One fold of an `ArenaMemberZoneGroup`. Closed, it shows its header and the player's row if it holds that.
class ArenaMemberZone : public ListArenaMembers {
public:
    static constexpr float headerHeight = 71, entryHeight = 94;
    Ref<SceneObject> objSelected;
    Ref<Text> txtTitle;
    Ref<ScrollView> scrollRect;
    Ref<UiRect> rtAll;

    void Describe(Fields& fields) override;
    /// -1 when the player is not in this zone.
    int myUserIndex() const;
    float GetCollapsedHeight() const { return headerHeight + (myUserIndex() < 0 ? 0 : entryHeight); }
    /// Takes no more than its rows need unless `forced`, and returns what is left of `height`.
    float SetHeight(float height, bool forced) const;
};
