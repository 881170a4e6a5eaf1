// The accordion of an arena's three zones: how it shares its 800 units of height, and which zone its scroller opens.
#include "arena/ArenaMember.h"
#include "arena/User.h"
#include "arena/cards/ArenaMemberZone.h"
#include "arena/cards/ArenaMemberZoneGroup.h"
#include "data/Utils.h"
#include "engine/Engine.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "support/DrivenGame.h"

namespace {

class ZoneGroup : public testing::Test {
protected:
    void SetUp() override {
        game.Run("until scene MainGUI\n place Screens/Parts/Arena/ZoneGroup\n wait 0.1");
        FirebaseMP::flatRankConfig.assign(3, {.name = "Rank", .promotion = 5, .retention = 10});
        FirebaseMP::myUser = std::make_shared<User>();
        FirebaseMP::myUser->CreateUser("me", "device", "Me", "avatar");
        FirebaseMP::myUser->soloStats->rank = 1;
        FirebaseMP::selectedRankType = ArenaRankType::solo;
        group = Utils::Instance<ArenaMemberZoneGroup>();
    }

    /// `count` members, the first of them the player when `holdsPlayer`.
    static ArenaMembers Members(int count, bool holdsPlayer = false) {
        ArenaMembers members;
        for (int i = 0; i < count; ++i) {
            const std::string id = holdsPlayer && i == 0 ? "me" : "u" + ToText(i);
            members.push_back(std::make_shared<ArenaMember>(id, 10, DateTime(), DateTime(), id, "Goku"));
        }
        return members;
    }
    std::array<float, 3> Heights() const {
        return {group->zones[0]->rtAll->Height(), group->zones[1]->rtAll->Height(), group->zones[2]->rtAll->Height()};
    }

    DrivenGame game{{.save = kVeteranSave}};
    Ref<ArenaMemberZoneGroup> group;
};

TEST_F(ZoneGroup, TheOpenZoneTakesWhatTheClosedOnesLeave) {
    group->RenderLists({Members(10, true), Members(10), {}}, [](const std::string&) {});
    // The player's zone is open: the others shrink to their headers, 800 - 2 x (71 + 5) is left for it.
    group->SelectZone(0);
    EXPECT_EQ(Heights(), (std::array<float, 3>{648, 71, 71}));
    // Another zone is open: the player's row stays in view below its closed header.
    group->SelectZone(1);
    EXPECT_EQ(Heights(), (std::array<float, 3>{165, 554, 71}));

    // With the last zone open and short, what it leaves goes to the middle zone before the first.
    group->RenderLists({Members(10, true), Members(10), Members(2)}, [](const std::string&) {});
    group->SelectZone(2);
    EXPECT_EQ(Heights(), (std::array<float, 3>{165, 366, 259}));
}

TEST_F(ZoneGroup, TheOuterScrollerOpensTheZoneOfTheRowItReaches) {
    group->RenderLists({Members(5), Members(5), {}}, [](const std::string&) {});
    const Ref<ScrollView> scroller = group->Object()->FindDeep("Scroller")->Get<ScrollView>();
    // Rows 4.5 and 5.5 of 10 round to the even neighbour: 4 is in the first zone, 6 in the second.
    const struct {
        float row;
        int zone;
    } cases[] = {{5.5f, 1}, {4.5f, 0}, {10, 0}};
    for (const auto& row : cases) {
        scroller->SetNormalizedOn(kAxisY, 1 - row.row / 10);
        group->RefreshScroll();
        EXPECT_EQ(group->selectedZoneIndex(), row.zone) << row.row;
    }
}

}  // namespace
