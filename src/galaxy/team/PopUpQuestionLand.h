#pragma once

#include <string>
#include <vector>

#include "data/Utils.h"
#include "galaxy/PlanetAddress.h"
#include "menus/PopUpBase2.h"

class Button;
class CardHero;
class FactoryObject;
class GalaxyEnemyNode;
class Image;
class Text;

/// The last step before a landing: it sizes up the selected planet and lets the player edit the galaxy team. Edits go
/// into the save document at once, whether or not a landing follows.
class PopUpQuestionLand : public PopUpBase2 {
public:
    static Ref<PopUpQuestionLand> instance() { return Utils::Instance<PopUpQuestionLand>(); }

    std::vector<Ref<CardHero>> heroMyTeam;
    /// A card's `lockObject` shows while its hero stands in the team.
    std::vector<Ref<CardHero>> listAllHero;
    Ref<Button> buttonDone;

    void Describe(Fields& fields) override;
    void Open() override;
    /// For the opener: whether the scanned anomaly can be explored from here.
    void OfferExploring(bool isOffered) const;
    void LandingPlanet();
    void CancelPlanet() { Close(); }
    void OnClickExplore() const;
    static void ChangeFormCube();

    void OpenEditTeam();
    /// Packs the heroes to the front; an empty team is refused.
    void CloseEditTeam();
    /// A slot and a card, tapped in either order, put that hero into that slot. The slot stays selected.
    void ClickToSlotHero(int slot);
    void ClickToCardHero(int idCard);

private:
    static constexpr int kNoSlot = -1, kNoCard = -2, kEmptyingCard = -1;

    void ShowEnemies() const;
    void ResetRecommended() const;
    static bool CheckTeamNull();

    void ListHeroes();
    void ShowTeam() const;
    void SetHeroSlotTeam(int slot) const;
    void ShowSlotHint(int slot) const;
    void ApplyChangeHero();
    void SetEditing(bool isOn);

    Ref<FactoryObject> factoryCard;
    Ref<CardHero> cardNone;
    Ref<Image> imagePlanet, imageBoss, imageRecommended;
    Ref<Text> textPlanet, textRecommended;
    std::vector<Ref<Text>> textEnemyClass;
    std::vector<Ref<Image>> imageEnemyClass;
    Ref<SceneObject> systemBossWarning, btnExplore, scanSlotLock;
    /// Two panels share the lower half: the planet's with the land button, and the hero list's.
    Ref<SceneObject> landingPanel, editingPanel;
    Ref<GalaxyEnemyNode> scannedNode;

    PlanetAddress address;
    int idCardSelected = kNoCard;
    int idSlotSelected = kNoSlot;
};
