/*
 * Checks the picker for versus bouts, where a hero who has fought must rest and diamonds can buy
 * that rest off, and then the start of the bout itself. The picker tests share a fixture that
 * fixes the prices and sends the middle hero to rest; they change the save and wait a moment for
 * the form to catch up before reading its labels. The start test works on GameManager::handedOver,
 * the place where a prepared match waits for the game scene.
 */
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "galaxy/versus/FormVSVersus.h"
#include "galaxy/versus/FormVersus2.h"
#include "match/GameManager.h"
#include "menus/FactoryObject.h"
#include "menus/MenusFixture.h"
#include "menus/cards/HeroVersusScroll.h"
#include "support/TableEdit.h"

namespace {

/// The picker, its middle hero resting after a bout, and rests priced at 15 diamonds and 5 more for each one
/// bought today.
class VersusPicker : public MenusFixture {
protected:
    void SetUp() override {
        MenusFixture::SetUp();
        // The prices are set before the form opens. The hero is read after it, because the opened
        // form decides who is in the middle.
        EditTables([&] { ConfigManager::CONFIG_Game["refreshCost"].Set("versus", 15); });
        EditTables([&] { ConfigManager::CONFIG_Game["refreshCostAdd"].Set("versus", 5); });
        FormBase2::ChangeForm(FormVersus2::instance());
        game.Run("wait 0.5");
        hero = FormVersus2::idHeroActive;
        ASSERT_FALSE(hero.empty());
        ConfigManager::AddVersusCooldown(hero);
        ASSERT_GT(ConfigManager::GetVersusCooldown(hero), TimeSpan{});
        game.Run("wait 0.1");
    }
    static std::string Price() { return World::Find("Button_Refresh/Price")->Get<Text>()->GetText(); }
    /// The rest left to the middle card's hero.
    std::string Countdown() const {
        for (const Ref<SceneObject>& card :
             World::Find("Carousel/Viewport/Cards")->Get<FactoryObject>()->listComponents) {
            const Ref<HeroVersusScroll> hero = card->Get<HeroVersusScroll>();
            // The local card hides the field of the same name, so this-> is needed to reach the
            // hero's id.
            if (hero->idHero == this->hero) return hero->timeCountdown->GetText();
        }
        // An empty text is a valid result for a rested hero, so a missing card must return
        // something else.
        return "no card";
    }
    static bool CanSelect() { return World::Find("FormVersus2/Body/Button_Select")->Get<Button>()->interactable; }

    std::string hero;
};

TEST_F(VersusPicker, EachRestBoughtTodayCostsMoreUpToTheThird) {
    game.Run("expect active Button_Refresh");
    EXPECT_TRUE(Contains(Countdown(), "Recovering: ")) << Countdown();
    EXPECT_FALSE(CanSelect());
    // Each rest adds 5 to the base of 15, but no more than twice: five bought would make 40, yet
    // the price stays at 25.
    for (const auto& [bought, price] : {std::pair{0, "15"}, {1, "20"}, {2, "25"}, {5, "25"}}) {
        Save()["refreshed"].Set("versus", bought);
        game.Run("wait 0.1");
        EXPECT_EQ(Price(), price) << bought << " bought";
    }
}

TEST_F(VersusPicker, TheLastDiamondsPayARestAndTooFewAskForMore) {
    // One diamond short: the press must ask for more and take nothing. Exactly 15 is enough below
    // and leaves 0.
    Save().Set("diamond", 14);
    FormVersus2::instance()->OnClickRefresh();
    game.Run("wait 0.1\n expect text PopUpYesNo/Frame/Title 钻石不足");
    EXPECT_EQ(Save()["diamond"].ToInt(), 14);
    game.Run("tap PopUpYesNo/Frame/Body/Button_No\n wait 0.5");

    Save().Set("diamond", 15);
    FormVersus2::instance()->OnClickRefresh();
    EXPECT_EQ(Save()["diamond"].ToInt(), 0);
    EXPECT_EQ(Save()["refreshed"]["versus"].ToInt(), 1);
    EXPECT_FALSE(ConfigManager::versusCooldown->contains(hero));
    game.Run("wait 0.1\n expect inactive Button_Refresh");
    EXPECT_EQ(Countdown(), "");
    EXPECT_TRUE(CanSelect());
}

}  // namespace

namespace {

using VersusStart = MenusFixture;

TEST_F(VersusStart, APressWhileTheFightLoadsStartsNoSecondGame) {
    FormVSVersus::OnClickStartGame();
    ASSERT_TRUE(GameManager::handedOver);
    EXPECT_EQ(GameManager::handedOver->gameType, GameType::Versus);
    EXPECT_TRUE(Contains(ConfigManager::baseMapIds, GameManager::handedOver->mapId)) << GameManager::handedOver->mapId;
    // Takes the match out and leaves a default one, whose type is Training. If the second press
    // prepared a game, the type would turn to Versus.
    const MatchSetUp drawn = *std::exchange(GameManager::handedOver, MatchSetUp());
    FormVSVersus::OnClickStartGame();
    EXPECT_EQ(GameManager::handedOver->gameType, GameType::Training) << "refused";
    // The drawn match is put back so that the scene still loading gets it.
    GameManager::handedOver = drawn;
    game.Run("until scene \"Main Ingame\"");
}

}  // namespace
