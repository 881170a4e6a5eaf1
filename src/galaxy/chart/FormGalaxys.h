#pragma once

#include <string>
#include <vector>

#include "data/Utils.h"
#include "galaxy/PlanetAddress.h"
#include "menus/FormBase2.h"

class Button;
class Image;
class Planet;
class Star;
class Text;
class TweenPosition;
class TweenScale;

/// The whole campaign as a map in two pages: the stars, and the planets of one of them. A second tap on the selected
/// marker goes on. No other screen leads here; the campaign itself goes through `FormChapter` and `FormPlanet`.
class FormGalaxys : public FormBase2 {
public:
    static Ref<FormGalaxys> instance() { return Utils::Instance<FormGalaxys>(); }

    std::vector<Ref<Star>> starObj;
    Ref<Button> button;

    void Describe(Fields& fields) override;
    void OnActivate() override;
    void ClickToStar(int idStar);
    void ClickToPlanet(int idPlanet);
    /// Enters the selected system, or offers to land on the selected planet.
    void buttonNext();
    /// Goes on to the next planet that is open and not conquered.
    void buttonAuto();
    /// Zooms into the selected planet, which becomes the node map's, and goes down to it.
    void OpenFormLanding();
    void OpenPopUpChangePlanet() const;
    void OnDeactivate() override;

private:
    bool IsOnPlanetView() const;
    void RefreshCalculatorStar_Planet();
    void SelectStar(int idStar);
    void OpenTabStar();
    void ShowPlanet(int idPlanet) const;
    void SelectPlanet(int idPlanet);
    std::string PlanetStatus() const;
    Routine OfferLandingAfterZoom();
    Routine ZoomIntoPlanet();
    /// The run under way can be left from its own system, and gone back to from its own planet.
    void ShowRunButtons() const;

    std::vector<Ref<Planet>> planetObj;
    Ref<SceneObject> effectSelectedStar, effectSelectedPlanet, effectLandingStar;
    Ref<Text> goldText, diamondText, nameStar, inforStar, namePlanet, infoPlanet, goldRewardPlanetText;
    Ref<Text> starCompletedText, planetCompletedText;
    Ref<Image> starCompletedImage, planetCompletedImage, emblemRewardImage;
    /// The planet page's own zoom, into one planet.
    Ref<TweenPosition> twnPos_PlanetSystem;
    Ref<TweenScale> twnScale_PlanetSystem;
    Ref<SceneObject> buttonChangePlanet, buttonBackToPlanet;

    PlanetAddress selected;
    /// The first system that is open and not completed.
    int idStarOpenLast = 0;
};
