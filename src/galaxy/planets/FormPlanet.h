#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/Utils.h"
#include "galaxy/PlanetAddress.h"
#include "menus/FormBase2.h"

class AttachTransform;
class Button;
class FactoryObject;
class Image;
class Particles;
class Planet;
class PlanetBeamOnFinish;
class Text;
class Tween;

/// The planets of the system `FormChapter::idChapterSelect`, outermost first, and their lord.
class FormPlanet : public FormBase2 {
public:
    static Ref<FormPlanet> instance() { return Utils::Instance<FormPlanet>(); }

    static inline int idPlanetSelect = 0;

    void Describe(Fields& fields) override;
    void OnActivate() override;
    /// A second tap on the selected planet goes on.
    void SelectPlanet(int idPlanet);
    /// Opens the landing popup for the selected planet, and tells whether it could.
    bool buttonNext() const;
    /// Has the pictures of the emblem that the screen will offer as it opens made ahead, at `scale`.
    static void ReadRewardAhead(float scale, bool isStanding);

private:
    static PlanetAddress AddressOf(int idPlanet);
    /// The paths of the emblem that a planet gives, its base first; none for a planet that gives none.
    static std::vector<std::string> RewardPaths(int idPlanet);
    Ref<Planet> ButtonOf(int idPlanet) const;
    void ShowPlanets();
    void ShowOrdinaryPlanet(Planet& planet) const;
    void ShowLord() const;
    void ShowConquest(Planet& planet);
    void AimAtLord(const Ref<Particles>& beam) const;
    void ShowSelection(int idPlanet) const;
    void RefreshScannedLoc() const;
    /// The planet that the save names under `key`, if it lies in this system.
    static std::optional<int> NewsIn(std::string_view key);
    Routine PlayCompletePlanetAnim(Ref<Planet> planet);
    Routine PlayUnlockPlanetAnim(Ref<Planet> planet);

    Ref<FactoryObject> listPlanet;
    Ref<Planet> bossPlanet;
    Ref<SceneObject> prefabBeam, percentGlow, emblemRewardObj;
    Ref<Particles> beamLight;
    Ref<PlanetBeamOnFinish> planetBeamOnFinish;
    Ref<AttachTransform> rtScannedMarker;
    Ref<Text> textSystem, textGoldDaily, textDiamondDaily, textPlanetSelect, textGoldReward;
    Ref<Image> emblemRewardBase, emblemRewardImage;
    Ref<Button> buttonContinue;
    std::vector<Ref<Tween>> openingTweens;

    /// The lord's aside.
    int totalPlanet = 0;
    /// The planets that still feed the lord.
    std::vector<int> listRayPlanets;
};
