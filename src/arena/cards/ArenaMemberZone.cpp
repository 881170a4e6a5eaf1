/*
 * Works out how tall one zone is and where the player stands in it, going by the members that
 * `ListArenaMembers` holds.
 */
#include "arena/cards/ArenaMemberZone.h"

#include "arena/ArenaMember.h"
#include "arena/FirebaseMP.h"
#include "arena/User.h"
#include "engine/Engine.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

REGISTER_BEHAVIOUR(ArenaMemberZone);

void ArenaMemberZone::Describe(Fields& fields) {
    ListArenaMembers::Describe(fields);
    REQUIRED_FIELDS(objSelected, txtTitle, scrollRect, rtAll);
}

int ArenaMemberZone::myUserIndex() const {
    for (int i = 0; i < Count(membersData); ++i) {
        if (At(membersData, i)->userId == FirebaseMP::myUser->userId) return i;
    }
    return -1;
}

// With 3 members the full height is 71 + 3 * 94 = 353, so an offer of 500 that is not forced takes
// 353 and returns 147. An offer below the collapsed height returns a negative number.
float ArenaMemberZone::SetHeight(float height, bool forced) const {
    const float full = headerHeight + entryHeight * static_cast<float>(Count(membersData));
    const float taken = forced ? height : std::clamp(height, GetCollapsedHeight(), full);
    rtAll->SetHeight(taken);
    return height - taken;
}
