/*
 * Opens the node map of the planet named in the saved game. OnActivate turns the save into an
 * address, brings up the map, dresses its nodes, replays the walked links, books a fight won since
 * the last visit and selects a way on. The order matters: ShowMap fills nodeListAll, which the
 * name lookups and later steps read, and RestorePath sets the standing and selected nodes that
 * BookWonFight compares. The save holds nodes by name, while the code uses ids, which are indexes
 * into nodeListAll.
 */
#include "data/AnalyticManager.h"
#include "data/ConfigManager.h"
#include "data/ExtensionMethods.h"
#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/animation/TweenPosition.h"
#include "engine/audio/Sound.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "galaxy/FormLanding.h"
#include "galaxy/GalaxyEnemyNode.h"
#include "galaxy/GalaxyTeam.h"
#include "galaxy/LineNode.h"
#include "galaxy/Node.h"
#include "galaxy/PlanetMap.h"
#include "galaxy/PopUpLeavePlanet.h"
#include "galaxy/planets/FormPlanet.h"
#include "galaxy/systems/FormChapter.h"
#include "menus/cards/CardHero.h"
#include "menus/tutorial/TutorialManagerGUI.h"

REGISTER_BEHAVIOUR(FormLanding);

namespace {
/// -1 when the map has no such node.
int NodeIdByName(const std::string& name) {
    // Searches the map on show, so an id found here holds only until ShowMap fills the list again.
    for (const Ref<Node>& node : FormLanding::nodeListAll) {
        if (node->Name() == name) return node->id;
    }
    return -1;
}

// Parallel lists: starts[i] and ends[i] are the two ends of one link, so an entry adds to both or
// to neither.
struct Links {
    std::vector<int> starts, ends;
};

/// Reads "<from>:<to>" entries, and passes over those that name no node of the map.
Links ReadLinks(const Json& entries) {
    Links links;
    for (const std::string& entry : ToArrayString(entries)) {
        const std::vector<std::string> names = Split(entry, ':');
        const int start = NodeIdByName(names.front()), end = NodeIdByName(names.back());
        if (start < 0 || end < 0) continue;
        links.starts.push_back(start);
        links.ends.push_back(end);
    }
    return links;
}

// The location is repaired first because the selection falls back on it. An unknown location sends
// both to the landing zone; an unknown selection alone returns to where the player stands, which
// BookWonFight then reads as no fight pending.
void RepairPosition(const Json& save) {
    if (NodeIdByName(save["playerLocation"].ToString()) < 0) {
        save.Set("playerLocation", PlanetMap::kLandingZone);
        save.Set("currentNodeId", PlanetMap::kLandingZone);
    }
    if (NodeIdByName(save["currentNodeId"].ToString()) < 0)
        save.Set("currentNodeId", save["playerLocation"].ToString());
}

/// A newcomer must finish the first planet, unless the team is down and could otherwise be stranded there.
bool MayLeave() {
    return ConfigManager::GetPlanetData("TERRA", "TERRA II")["bossKills"].ToInt() != 0 ||
           GalaxyTeam::CountSlots(GalaxyTeam::IsAlive) == 0;
}

// A hero id is what makes a node an enemy; without one it holds an item or a buff.
const char* IconOf(const GalaxyEnemyNode& node) {
    if (!node.heroId.empty()) return node.isBoss ? "Prefabs/GUI/Galaxy/Icon_Boss" : "Prefabs/GUI/Galaxy/Icon_NodeRed";
    return "Prefabs/GUI/Galaxy/Icon_NodeBlue";
}
}  // namespace

void FormLanding::Describe(Fields& fields) {
    FormBase2::Describe(fields);
    REQUIRED_FIELDS(twnAlpha_PlanetSide, heroMyTeam, textLeavePlanet, leavePlanetObj, textDefeated, scrollView,
                    mapFatherObj);
    REQUIRED_FIELDS(textButtonFight, buttonFight, effectStanding, twnPos_EffectStanding, effectSelected);
    REQUIRED_FIELDS(twnScale_EffectSelected, twnAlpha_EffectSelected, zoomCore, zoomArrow, audioCongratulation, acTrap);
    ACTIONS(MoveButton, OpenPopUpLeavePlanet, ZoomStartTrigger, ZoomEndTrigger, ClickToSlot);
}

// Also sets the selection of the two forms that OnYouWin can go to, so that they agree with this
// screen on the system and planet.
void FormLanding::SetAddress(PlanetAddress address) {
    FormChapter::idChapterSelect = sttChapter = address.system;
    FormPlanet::idPlanetSelect = sttPlanet = address.planet;
}

void FormLanding::OnActivate() {
    const std::string systemId = ConfigManager::DATA_GAMESAVE["currentStarSystem"].ToString();
    const std::string planetId = ConfigManager::DATA_GAMESAVE["currentPlanet"].ToString();
    AnalyticManager::SetScreen(ScreenName::Galaxy_Planet);
    SetAddress({ConfigManager::GetStarIndexById(systemId), ConfigManager::GetPlanetIndexById(systemId, planetId)});
    leavePlanetObj->SetActive(MayLeave());
    textLeavePlanet->SetText("落在 " + planetId);

    // Counting the enemies is what rolls the nodes, or restores them from the save.
    ConfigManager::GetEnemyClassWheelData(systemId, planetId);
    ShowMap();
    ShowNodes();
    RestorePath();
    const bool isPlanetWon = BookWonFight();
    MarkWonThisRun();
    SelectFirstWayOn();
    // Needs the selection just made, so that the button's label and state fit the first way on.
    CheckNextNode(At(nodeListAll, idNodeSelected));
    scrollView->SetNormalizedPosition(Vec2(0.5f));

    TutorialManagerGUI::OnFinishAction(TutorialActionGUI::ConfirmLanding);
    LoadTeam();
    TutorialManagerGUI::OnFinishAction(TutorialActionGUI::OpenGalaxyScreen);
    TutorialManagerGUI::OnFinishAction(TutorialActionGUI::EnterFirstPlanet);
    // After a won planet the flag has to survive, because VictoryText reads and clears it once the
    // victory delay is over. Otherwise it is cleared here, so that an old unlock is not announced
    // later.
    if (!isPlanetWon) ConfigManager::isUnlockNewStar = false;
    twnAlpha_PlanetSide->Restart();
}

void FormLanding::OpenPopUpLeavePlanet() { PopUpLeavePlanet::instance()->Open(); }

Ref<PlanetMap> FormLanding::Map() const { return At(listMap, idListMap); }

void FormLanding::ShowMap() {
    for (const Ref<PlanetMap>& other : listMap) other->SetActive(false);
    const Ref<PlanetMap> map = ConfigManager::InitMap(Address().MapId());
    // A map that was shown before is already in the list and parented, so it is only switched on
    // again.
    if (!Contains(listMap, map)) {
        map->Object()->SetParent(mapFatherObj, SceneObject::Keep::LocalPlacement);
        ZeroToParent(map->Object());
        listMap.push_back(map);
    }
    idListMap = IndexOf(listMap, map);
    map->SetActive(true);
    map->Render();
    nodeListAll = map->Object()->GetAllInChildren<Node>();
    AttachZoom();
}

void FormLanding::ShowNodes() const {
    int enemies = 0;
    for (const Ref<Node>& node : nodeListAll) {
        const GalaxyEnemyNode& content = *node->objNode;
        const bool isEnemy = !content.heroId.empty();
        enemies += isEnemy;
        content.imgCore->LoadSprite(IconOf(content));
        // The panel starts open on enemies and closed on the rest, where ActiveNode opens it for a
        // selected item node.
        content.basicObj->Object()->Parent()->SetActive(isEnemy);
        content.imgItemTrap->SetActive(!isEnemy);
        if (isEnemy) ActiveNode(*node, false);
        if (content.xMark) content.xMark->SetActive(false);
        // Comes after the icon and panel are set above, since it replaces the one and closes the
        // other.
        if (node->Name() == PlanetMap::kLandingZone) MarkPassed(*node);
        for (const Ref<LineNode>& line : node->lineNode) line->SetState(LineNode::kAvailable);
    }
    textDefeated->SetText(Format("打败: {}/{}", Address().Defeated(), enemies));
}

void FormLanding::RestorePath() {
    const Json save = ConfigManager::DATA_GAMESAVE;
    RepairPosition(save);
    idNodeStanding = NodeIdByName(save["playerLocation"].ToString());
    idNodeSelected = NodeIdByName(save["currentNodeId"].ToString());

    const Links past = ReadLinks(Address().Saved()["pastLinks"]);
    Map()->SetStateLinelNodes(past.starts, past.ends, LineNode::kOnPastRun);
    const Links walked = ReadLinks(Address().Saved()["currentPath"]);
    // Set after the past links, so that a link found in both lists ends with the current run's
    // state.
    Map()->SetStateLinelNodes(walked.starts, walked.ends, LineNode::kOnCurrentPath);
    // Marking the ends is enough: a step normally starts on a node reached before, or on the
    // landing zone, which ShowNodes has marked.
    for (const int id : walked.ends) MarkPassed(*At(nodeListAll, id));
}

void FormLanding::MarkWonThisRun() const {
    for (const std::string& name : ToArrayString(Address().Saved()["currentDefeatedEnemies"])) {
        const int id = NodeIdByName(name);
        if (id < 0) continue;
        if (const Ref<SceneObject> mark = At(nodeListAll, id)->objNode->xMark) mark->SetActive(true);
    }
}

// Going into a fight leaves the player standing on the old node with the enemy selected. Differing
// nodes together with the saved win flag therefore mean a victory that is still to be booked.
// Returns true only when it was the boss who fell.
bool FormLanding::BookWonFight() {
    isUnlockNextPlanet = false;
    if (idNodeStanding == idNodeSelected || !ConfigManager::DATA_GAMESAVE["currentNodeDefeated"].ToBool()) return false;
    // Planets are taken in falling order, so after planet 3 comes planet 2. This is read before
    // the win is saved, and so tells whether the next planet was open already, in which case
    // VictoryText announces no unlock.
    isUnlockNextPlanet = sttPlanet != 0 && PlanetAddress{sttChapter, sttPlanet - 1}.IsUnlocked();
    ConfigManager::SaveCurrentNode(sttChapter, sttPlanet);

    const Ref<Node> won = At(nodeListAll, idNodeSelected);
    // The count of heroes is not looked at on a win, so 0 will do.
    if (won->objNode->isBoss) Run(DelayTime(0, true));
    StepOnto(won);
    return won->objNode->isBoss;
}
