/*
 * Prepares a landing on the planet selected in the galaxy forms, then either starts the run or
 * sends the player into a fight with a scanned enemy. `Open` fixes `address` first, and the enemy
 * display, the power comparison and both ways onward read it from there. The team itself lives in
 * `GalaxyTeam` and is read afresh wherever it is needed, so an edit shows up without being passed
 * along. Landing and exploring both refuse an empty team before they change anything.
 */
#include "galaxy/team/PopUpQuestionLand.h"

#include "data/AnalyticManager.h"
#include "data/ConfigManager.h"
#include "data/HeroStats.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "galaxy/FormLanding.h"
#include "galaxy/FormVSGalaxy.h"
#include "galaxy/GalaxyEnemyNode.h"
#include "galaxy/GalaxyTeam.h"
#include "galaxy/PlanetMap.h"
#include "galaxy/planets/FormPlanet.h"
#include "galaxy/systems/FormChapter.h"
#include "menus/FactoryObject.h"
#include "menus/cards/CardHero.h"
#include "menus/popups/PopUpWarning.h"
#include "menus/tutorial/TutorialManagerGUI.h"
#include "progression/cubes/FormCube.h"

REGISTER_BEHAVIOUR(PopUpQuestionLand);

namespace {
constexpr float kWeakestLordPower = 0.5f;
constexpr Color kPresentClass = Color::FromHex(0xffffff), kAbsentClass = Color::FromHex(0x505060);

// Integer division drops the fraction, so 3 and 4 give 3. An empty list gives 0 instead of
// dividing by zero.
int Mean(const std::vector<int>& values) {
    int sum = 0;
    for (const int value : values) sum += value;
    return values.empty() ? 0 : sum / Count(values);
}
}  // namespace

void PopUpQuestionLand::Describe(Fields& fields) {
    PopUpBase2::Describe(fields);
    REQUIRED_FIELDS(heroMyTeam, factoryCard, cardNone, buttonDone, landingPanel, editingPanel);
    REQUIRED_FIELDS(imagePlanet, textPlanet, imageBoss, imageRecommended, textRecommended, textEnemyClass,
                    imageEnemyClass);
    REQUIRED_FIELDS(systemBossWarning, btnExplore, scanSlotLock, scannedNode);
    ACTIONS(LandingPlanet, CancelPlanet, OnClickExplore, ChangeFormCube, OpenEditTeam, CloseEditTeam, ClickToSlotHero,
            ClickToCardHero);
}

void PopUpQuestionLand::Open() {
    // The order matters: `SetEditing` redraws the team and its power comparison, which needs both
    // `address` and the cards that `ListHeroes` makes.
    address = {FormChapter::idChapterSelect, FormPlanet::idPlanetSelect};
    AnalyticManager::SetScreen(ScreenName::Galaxy_TeamSetup);
    ListHeroes();
    SetEditing(false);
    ShowEnemies();
    PopUpBase2::Open();
    TutorialManagerGUI::OnFinishAction(TutorialActionGUI::OpenLandConfirm);
    TutorialManagerGUI::instance()->HandleEvent(TutEventConGUI::Open_PreLandScreen);
}

void PopUpQuestionLand::OfferExploring(bool isOffered) const {
    btnExplore->SetActive(isOffered);
    scanSlotLock->SetActive(isOffered);
}

void PopUpQuestionLand::ShowEnemies() const {
    const Json classes = ConfigManager::GetEnemyClassWheelData(address.SystemId(), address.PlanetId())["listData"];
    // An entry's position in `listData` picks its text and its image, so both widget lists must
    // follow the order of that data.
    for (int place = 0; place < classes.Count(); ++place) {
        const int count = classes[place]["value"].ToInt();
        At(textEnemyClass, place)->SetActive(count > 0);
        At(textEnemyClass, place)->SetText(Format("x{}", count));
        At(imageEnemyClass, place)->color = count > 0 ? kPresentClass : kAbsentClass;
    }
    textPlanet->SetText(address.PlanetId());
    imagePlanet->LoadSprite(address.IconPath());
    imageBoss->LoadSprite("Prefabs/GUI/Avatar/" + PlanetMap::LoadTemplate(address.MapId())->GetBoss()->heroId);
    systemBossWarning->SetActive(address.IsLord() &&
                                 ConfigManager::GetSystemBossPowerMult(address.SystemId()) > kWeakestLordPower);
}

void PopUpQuestionLand::ResetRecommended() const {
    std::vector<int> ours, theirs;
    for (int slot = 0; slot < GalaxyTeam::Size(); ++slot) {
        if (GalaxyTeam::HasHero(slot)) ours.push_back(GalaxyTeam::PowerOf(GalaxyTeam::Slot(slot)));
    }
    for (const Ref<GalaxyEnemyNode>& node : PlanetMap::LoadTemplate(address.MapId())->nodes()) {
        // Nodes without a hero are left out, as empty slots are above, so that they do not pull
        // the mean down.
        if (!node->heroId.empty()) theirs.push_back(node->powerRating);
    }
    const int team = Mean(ours), enemy = Mean(theirs);
    textRecommended->SetText(Format("推荐 {}/{}", team, enemy));
    // The bar shows the team's share of both means: 300 against 100 fills 0.75, and equal means
    // fill half. The floor of 1 avoids 0/0 when both are zero.
    imageRecommended->SetFill(static_cast<float>(team) / static_cast<float>(std::max(team + enemy, 1)));
}

// True means that the team is empty and the player has already been told, so a caller just stops.
bool PopUpQuestionLand::CheckTeamNull() {
    if (GalaxyTeam::CountSlots(GalaxyTeam::HasHero) > 0) return false;
    PopUpWarning::instance()->Show("警告!", "团队至少需要一个英雄。\n(请给队伍添一名英雄)");
    return true;
}

void PopUpQuestionLand::LandingPlanet() {
    if (CheckTeamNull()) return;
    // A scan can lead here with a run still open, whose path and spent nodes must not carry over.
    ConfigManager::LeaveCurrentPlanet();
    const Json save = ConfigManager::DATA_GAMESAVE;
    save.Set("currentStarSystem", address.SystemId());
    save.Set("currentPlanet", address.PlanetId());
    save.Set("playerLocation", PlanetMap::kLandingZone);
    save.Set("currentNodeId", PlanetMap::kLandingZone);
    save.Set("currentNodeGID", "");
    // Health is reset before the save is stored, so the stored run starts with the restored team.
    ConfigManager::ResetTeamHealth();
    ConfigManager::SaveGame();
    ChangeForm(FormLanding::instance());
}

void PopUpQuestionLand::OnClickExplore() const {
    const Json save = ConfigManager::DATA_GAMESAVE;
    const Json reward = save["TX_scannedItem"];
    const std::string heroId = save["TX_scannedEnemy"].ToString();
    // The anomaly can expire while the popup is open.
    if (heroId.empty() || reward.Count() == 0) return OfferExploring(false);
    if (CheckTeamNull()) return;

    const std::shared_ptr<HeroStats> strongest = ConfigManager::GetStrongestHero();
    scannedNode->isScanned = true;
    // Just the first entry of the reward becomes the prize, as its key and amount. The check above
    // ensures that there is one.
    scannedNode->fixedRewards = {{reward.GetKeyByIndex(0), reward[0].ToInt()}};
    scannedNode->heroId = scannedNode->fixedHeroId = heroId;
    // Level and upgrade are taken from the player's strongest hero, so the enemy keeps pace with
    // the player, while the rarity of the scan picks the power multiplier.
    scannedNode->level = strongest->heroLevel;
    scannedNode->upgrade = strongest->upgradeStats->GetHighestLevel();
    scannedNode->aiLevelAdd = 1;
    scannedNode->powerMult =
        ConfigManager::CONFIG_Game["TX_scanItems"][save["TX_scannedRarity"].ToInt()]["powerMult"].ToFloat();
    FormLanding::SetAddress(address);
    // The enemy must be complete before the form changes. Unlike a landing, this path leaves the
    // planet and location in the save as they are.
    FormVSGalaxy::instance()->enemy = scannedNode;
    ChangeForm(FormVSGalaxy::instance());
}

void PopUpQuestionLand::ChangeFormCube() {
    FormCube::instance()->isBackFormPlanet = true;
    ChangeForm(FormCube::instance());
}
