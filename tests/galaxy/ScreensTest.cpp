#include <gtest/gtest.h>

#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "galaxy/FormLanding.h"
#include "galaxy/FormVSGalaxy.h"
#include "galaxy/GalaxyEnemyNode.h"
#include "galaxy/GalaxyTeam.h"
#include "galaxy/Node.h"
#include "galaxy/PlanetMap.h"
#include "galaxy/planets/FormPlanet.h"
#include "galaxy/planets/LordEnergy.h"
#include "galaxy/systems/FormChapter.h"
#include "galaxy/team/PopUpQuestionLand.h"
#include "menus/GUIManager2.h"
#include "menus/MenusFixture.h"

namespace {
class GalaxyScreens : public MenusFixture {
protected:
    void OpenMapAt(const char* location) {
        Save().Set("currentStarSystem", "TERRA");
        Save().Set("currentPlanet", "TERRA I");
        Save().Set("playerLocation", location);
        Save().Set("currentNodeId", "");
        FormBase2::ChangeForm(FormLanding::instance());
    }
    static bool MoveTo(const char* name) {
        const Ref<FormLanding> screen = FormLanding::instance();
        return screen->NextToNode(At(screen->listMap, FormLanding::idListMap)->Object()->FindDeep(name)->Get<Node>());
    }
};

TEST_F(GalaxyScreens, AnUnknownPositionFallsBackToTheLandingZone) {
    OpenMapAt("");
    EXPECT_EQ(Save()["playerLocation"].ToString(), "Landing Zone");
    EXPECT_FALSE(MoveTo("Boss"));
}

TEST_F(GalaxyScreens, AnItemNodePaysOnce) {
    const int potions = ConfigManager::GetInventoryItemQuantity("heal_1");
    OpenMapAt("Enemy1");
    EXPECT_TRUE(MoveTo("Item1"));
    EXPECT_GT(ConfigManager::GetInventoryItemQuantity("heal_1"), potions);
    EXPECT_FALSE(MoveTo("Item1"));
}

TEST_F(GalaxyScreens, AShrineReplacesTheBuff) {
    Save().Set("galaxyMatchBuff", Json::Object({{"Armor", -0.1f}}));
    OpenMapAt("Enemy2");
    MoveTo("Shrine1");
    EXPECT_EQ(Save()["galaxyMatchBuff"].Keys(), std::vector<std::string>{"Health"});
}

TEST_F(GalaxyScreens, APotionHealsAndIsSpent) {
    Save()["teamHealth"].Set(0, 0.1f);
    ConfigManager::AddItemToInventory("heal_1", 1, "", false, ItemSource::GalaxyNode);
    const int potions = ConfigManager::GetInventoryItemQuantity("heal_1");
    OpenMapAt("Landing Zone");
    MoveTo("Enemy1");
    FormVSGalaxy::instance()->UseConsumableItem("heal_1", "heal", false);
    EXPECT_GT(GalaxyTeam::Health(0), 0.1f);
    EXPECT_EQ(ConfigManager::GetInventoryItemQuantity("heal_1"), potions - 1);
}

TEST_F(GalaxyScreens, ExploringAnExpiredAnomalyDoesNothing) {
    const Ref<PopUpQuestionLand> popUp = PopUpQuestionLand::instance();
    popUp->Open();
    popUp->OnClickExplore();
    EXPECT_FALSE(FormVSGalaxy::instance()->isOpened);
}

TEST_F(GalaxyScreens, FinishingAnEditPacksTheTeam) {
    const Ref<PopUpQuestionLand> popUp = PopUpQuestionLand::instance();
    const std::string second = GalaxyTeam::Slot(1);
    popUp->Open();
    popUp->ClickToSlotHero(0);
    popUp->ClickToCardHero(-1);
    popUp->CloseEditTeam();
    EXPECT_EQ(GalaxyTeam::Slot(0), second);
    EXPECT_EQ(GalaxyTeam::Slot(2), "Empty");
}

TEST_F(GalaxyScreens, AFinishedSystemPaysOnceAndStoresTheClaim) {
    Save()["galaxy"]["TERRA"].Set("isClaimed", false);
    const int gold = Save()["gold"].ToInt();
    for (int opening = 0; opening < 2; ++opening) {
        FormChapter::instance()->SetActive(true);
        FormChapter::instance()->SetActive(false);
    }
    EXPECT_EQ(Save()["gold"].ToInt(), gold + ConfigManager::CONFIG_GALAXY["TERRA"]["complete"]["gold"].ToInt());
    EXPECT_TRUE(ConfigManager::LoadData("GameSave")["galaxy"]["TERRA"]["isClaimed"].ToBool());
}

TEST(LordEnergy, FallsWithEachConquest) {
    for (const auto& [feeding, percent, stage] :
         {std::array{4, 100, 0}, {3, 88, 1}, {2, 75, 3}, {1, 62, 4}, {0, 50, 5}}) {
        EXPECT_EQ((LordEnergy{feeding, 4}.Percent()), percent);
        EXPECT_EQ((LordEnergy{feeding, 4}.Stage()), stage);
    }
}
}  // namespace
