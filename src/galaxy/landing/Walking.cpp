/*
 * Moves the player from node to node. A first tap selects a node; a second one, or the move
 * button, leads to NextToNode, which acts only on nodes linked from the standing one. An enemy
 * opens the fight screen, while other nodes pay their item or buff and are stepped on at once. The
 * step onto a beaten enemy comes later, when the map opens again and BookWonFight calls StepOnto.
 * idNodeStanding and idNodeSelected carry the state between these methods.
 */
#include "data/ConfigManager.h"
#include "data/ExtensionMethods.h"
#include "engine/Engine.h"
#include "engine/animation/TweenPosition.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "galaxy/FormLanding.h"
#include "galaxy/FormVSGalaxy.h"
#include "galaxy/GalaxyEnemyNode.h"
#include "galaxy/LineNode.h"
#include "galaxy/Node.h"
#include "galaxy/PlanetMap.h"
#include "match/audio/AudioManager.h"
#include "menus/FactoryObject.h"
#include "menus/TopBar.h"
#include "menus/popups/PopUpCongratulation.h"
#include "menus/popups/PopUpWarning.h"

namespace {
constexpr const char* kPassedIcon = "Prefabs/GUI/Galaxy/Icon_Pass";
constexpr std::array kNodeStats{NodeBuff::Health, NodeBuff::Mana,  NodeBuff::Armor,    NodeBuff::Resist,
                                NodeBuff::Melee,  NodeBuff::Spell, NodeBuff::CritRate, NodeBuff::CritMult};

// As a child of the node, the marker moves and scales with the map.
void PlaceOn(const Ref<SceneObject>& marker, const Node& node) {
    marker->SetParent(node.Object());
    ZeroToParent(marker);
}

// Location and selection get the same name, so RestorePath finds no fight pending after this move.
// The step is stored as "from:to", the form that ReadLinks takes apart, and a way walked twice is
// kept once.
void RecordMove(const Node& from, const Node& to) {
    const Json save = ConfigManager::DATA_GAMESAVE;
    save.Set("currentNodeId", to.Name());
    save.Set("playerLocation", to.Name());
    save.Set("currentNodeGID", to.objNode->nodeGID);
    AddUniqueString(FormLanding::Address().Saved()["currentPath"], from.Name() + ":" + to.Name());
    Log::Info("Save vị trí Node Standing:" + to.Name());
    ConfigManager::SaveGame();
}
}  // namespace

void FormLanding::ClickToNode(const Ref<Node>& node) {
    twnScale_EffectSelected->Restart();
    twnAlpha_EffectSelected->Restart();
    if (node->id == idNodeSelected) return MoveButton();
    ActiveNode(*At(nodeListAll, idNodeSelected), false);
    ActiveNode(*node, true);
    CheckNextNode(node);
    idNodeSelected = node->id;
    PlaceOn(effectSelected, *node);
}

void FormLanding::MoveButton() { NextToNode(At(nodeListAll, idNodeSelected)); }

// Looks only at links that start from the standing node, so a link does not by itself allow the
// way back. Null when there is none.
Ref<LineNode> FormLanding::LinkTo(const Node& node) const {
    for (const Ref<LineNode>& line : At(nodeListAll, idNodeStanding)->lineNode) {
        if (line->idEnd == node.id) return line;
    }
    return nullptr;
}

bool FormLanding::CheckNextNode(const Ref<Node>& node) const {
    const bool isLinked = static_cast<bool>(LinkTo(*node));
    buttonFight->interactable = isLinked;
    // An enemy out of reach gets the plain move label too, on a button that is disabled.
    textButtonFight->SetText(isLinked && !node->objNode->heroId.empty() ? "战斗" : "移动");
    return isLinked;
}

bool FormLanding::NextToNode(const Ref<Node>& node) {
    if (!LinkTo(*node)) return false;
    const Ref<GalaxyEnemyNode> content = node->objNode;
    if (!content->heroId.empty()) {
        // Nothing is recorded yet: the standing node stays as it is, and a lost fight moves
        // nobody.
        FormVSGalaxy::instance()->enemy = content;
        ChangeForm(FormVSGalaxy::instance());
        return true;
    }
    // In one save, or a kill in between would let the node pay twice.
    ConfigManager::SaveOnceAfter([&] {
        content->itemId == NodeItem::NONE ? TakeBuff(*content) : TakeItem(*content);
        // Has to run before StepOnto, which overwrites the standing node that the step starts
        // from.
        RecordMove(*At(nodeListAll, idNodeStanding), *node);
    });
    StepOnto(node);
    SelectFirstWayOn();
    return true;
}

void FormLanding::TakeItem(const GalaxyEnemyNode& node) const {
    const std::string itemId = node.itemId == NodeItem::rp ? "rep" : EnumName(node.itemId);
    ConfigManager::AddItemToInventory(itemId, node.itemQuantity, "", true, ItemSource::GalaxyNode);
    Address().Saved()["takenItemNodes"].Add(node.Name());
    TopBar::instance()->RefreshResource();
    PopUpCongratulation::instance()->ShowItem(itemId, node.itemQuantity);
}

void FormLanding::TakeBuff(const GalaxyEnemyNode& node) const {
    const Json buff = Json::Object();
    for (const NodeBuff stat : kNodeStats) {
        if (const float amount = node.BuffAmountOf(stat); amount != 0) buff.Set(EnumName(stat), amount);
    }
    // Stored even when empty, so that a node without an effect replaces the buff of an earlier
    // one.
    ConfigManager::DATA_GAMESAVE.Set("galaxyMatchBuff", buff);
    if (buff.Count() == 0) return;
    // The message tells of the first entry only, even if several stats changed. A rate of 0.15
    // reads as an increase of 15%.
    const float rate = buff[0].ToFloat();
    PopUpWarning::instance()->Show("神秘的力量!",
                                   Format("{} {}: {}%", rate > 0 ? "增加" : "减少",
                                          ConfigManager::GetStatTitle(buff.GetKeyByIndex(0)), ToText(rate * 100)));
    AudioManager::Play(acTrap);
}

void FormLanding::ActiveNode(const Node& node, bool isActive) {
    const GalaxyEnemyNode& content = *node.objNode;
    const Ref<SceneObject> panel = content.basicObj->Object()->Parent();
    if (content.itemId != NodeItem::NONE) return panel->SetActive(isActive);
    // A node with neither item nor hero shows nothing on selection, so its buff stays a surprise
    // until it is stepped on.
    if (content.heroId.empty()) return;
    content.detailObj->SetActive(isActive);
    content.imgClass->SetActive(isActive);
    // MarkPassed closed the panel of a passed enemy, so selecting has to open it and deselecting
    // close it again. An enemy still to be fought keeps its panel open throughout. The icon's path
    // is what tells the two apart.
    if (content.imgCore->GetSprite()->Path() == kPassedIcon) panel->SetActive(isActive);
}

// The icon set here is also the sign by which ActiveNode knows a passed node.
void FormLanding::MarkPassed(const Node& node) {
    node.objNode->imgCore->LoadSprite(kPassedIcon);
    node.objNode->basicObj->Object()->Parent()->SetActive(false);
    node.objNode->imgItemTrap->SetActive(false);
}

void FormLanding::StepOnto(const Ref<Node>& node) {
    // Taken before idNodeStanding changes, since both the link and the slide below start from the
    // old node.
    const Ref<Node> left = At(nodeListAll, idNodeStanding);
    Map()->SetStateLinelNodes({left->id}, {node->id}, LineNode::kOnCurrentPath);
    idNodeStanding = node->id;
    MarkPassed(*node);
    PlaceOn(effectStanding, *node);
    // The marker already belongs to the new node, so the old node's position is converted into
    // that node's space. If the old node lies 100 units to the left, the slide starts at x = -100.
    twnPos_EffectStanding->from = node->Object()->ToLocal(left->Position());
    twnPos_EffectStanding->Restart();
}

void FormLanding::SelectFirstWayOn() {
    const std::vector<Ref<LineNode>>& waysOn = At(nodeListAll, idNodeStanding)->lineNode;
    // At a dead end the selection stays where it was.
    if (!waysOn.empty()) idNodeSelected = waysOn.front()->idEnd;
    MoveNodeStanding();
}

void FormLanding::MoveNodeStanding() const {
    PlaceOn(effectStanding, *At(nodeListAll, idNodeStanding));
    PlaceOn(effectSelected, *At(nodeListAll, idNodeSelected));
    OnEffectNextNode();
}

void FormLanding::OnEffectNextNode() const {
    const std::vector<Ref<LineNode>>& waysOn = At(nodeListAll, idNodeStanding)->lineNode;
    const Ref<FactoryObject> markers = Map()->effectNextNode;
    // One marker for each way on has to exist before the loop indexes the list.
    markers->CreateObj(Count(waysOn));
    for (int i = 0; i < Count(waysOn); ++i)
        At(markers->listComponents, i)->SetPosition(At(nodeListAll, At(waysOn, i)->idEnd)->Position());
}
