#pragma once

#include <string>
#include <vector>

#include "data/Utils.h"
#include "galaxy/PlanetAddress.h"
#include "menus/FormBase2.h"

class Button;
class CardHero;
class GalaxyEnemyNode;
class LineNode;
class Node;
class PitchZoom;
class PlanetMap;
class ScrollView;
class Sound;
class Text;
class Tween;
class TweenPosition;
class UiRect;

/// The node map of the planet that the save names as current. The player's place lives in the save: each opening
/// rebuilds the map from it and books a fight just won. Each section below has a source file of its name in landing/.
class FormLanding : public FormBase2 {
public:
    static Ref<FormLanding> instance() { return Utils::Instance<FormLanding>(); }

    // ---- Opening ----

    /// The planet on which the next fight takes place.
    static inline int sttChapter = 0, sttPlanet = 0;
    /// The map that shows, as an index into `listMap`, and its nodes by id.
    static inline int idListMap = 0;
    static inline std::vector<Ref<Node>> nodeListAll;
    std::vector<Ref<PlanetMap>> listMap;
    Ref<SceneObject> effectSelected;

    static PlanetAddress Address() { return {sttChapter, sttPlanet}; }
    static void SetAddress(PlanetAddress address);
    void Describe(Fields& fields) override;
    void OnActivate() override;
    static void OpenPopUpLeavePlanet();

    // ---- Walking ----

    /// The first tap selects a node, and the second moves there.
    void ClickToNode(const Ref<Node>& node);
    void MoveButton();
    /// False, with nothing changed, when no link leads there from the node that the player stands on.
    bool NextToNode(const Ref<Node>& node);
    bool CheckNextNode(const Ref<Node>& node) const;

    // ---- Outcome ----

    /// Fills the team strip; a team with nobody left to fight or revive loses the planet.
    void LoadTeam();
    /// An empty slot tells where heroes join the team: the team is set before a landing, not during the run.
    static void ClickToSlot(int slot);

    // ---- Zoom ----

    void OnFrame() override;
    void ZoomStartTrigger(bool isPlus);
    void ZoomEndTrigger(bool isPlus);

private:
    Ref<PlanetMap> Map() const;
    void ShowMap();
    void ShowNodes() const;
    void RestorePath();
    /// Tells whether that won the planet.
    bool BookWonFight();
    void MarkWonThisRun() const;

    Ref<LineNode> LinkTo(const Node& node) const;
    static void ActiveNode(const Node& node, bool isActive);
    static void MarkPassed(const Node& node);
    void TakeItem(const GalaxyEnemyNode& node) const;
    void TakeBuff(const GalaxyEnemyNode& node) const;
    void StepOnto(const Ref<Node>& node);
    void SelectFirstWayOn();
    void MoveNodeStanding() const;
    void OnEffectNextNode() const;

    Routine DelayTime(int countCanSurvive, bool isWin);
    void OnYouWin() const;
    std::string VictoryText() const;
    static void OnYouLose();

    void AttachZoom();
    void MoveZoom(float shareOfRange) const;
    void ApplyZoom();

    Ref<Tween> twnAlpha_PlanetSide;
    std::vector<Ref<CardHero>> heroMyTeam;
    Ref<Text> textLeavePlanet, textDefeated, textButtonFight;
    Ref<SceneObject> leavePlanetObj, mapFatherObj, effectStanding;
    Ref<ScrollView> scrollView;
    Ref<Button> buttonFight;
    Ref<TweenPosition> twnPos_EffectStanding;
    Ref<Tween> twnScale_EffectSelected, twnAlpha_EffectSelected;
    Ref<UiRect> zoomCore, zoomArrow;
    Ref<Sound> audioCongratulation, acTrap;

    int idNodeStanding = 0, idNodeSelected = 0;
    /// The next planet was open already before the fight just won.
    bool isUnlockNextPlanet = false;
    Ref<PitchZoom> currentPZ;
    int countFrameZoom = 0;
    bool isZoomPlus = false, isZoom = false;
    float oldZoomVal = 0;
};
