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
class TweenAlpha;
class TweenScale;

/// The whole campaign as a map in two pages: the stars, and, zoomed into one of them, its planets. A second tap on
/// the selected marker goes on. No other screen leads here; the campaign itself goes through `FormChapter` and
/// `FormPlanet`.
class FormGalaxys : public FormBase2 {
public:
    static Ref<FormGalaxys> instance() { return Utils::Instance<FormGalaxys>(); }

    std::vector<Ref<Star>> starObj;
    std::vector<Ref<Planet>> planetObj;
    Ref<Button> button;
    /// The selected system and planet, and where the run under way stands; -1 for none.
    int idStarSelect = -1, idPlanetSelect = -1, idStarLanding = -1, idPlanetLanding = -1;
    /// The first system that is open and not completed.
    int idStarOpenLast = 0;
    /// False while the screen builds itself, so that its own selections do not count as second taps.
    bool isFirstOpen = false;

    void Describe(Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override { ResetZoomPlanet(); }
    void ClickToStar(int starSelected);
    void ClickToPlanet(int planetSelected);
    /// Zooms into the selected system, or offers to land on the selected planet.
    void buttonNext(bool skipZoom);
    /// Goes on to the next planet that is open and not conquered.
    void buttonAuto();
    /// Zooms into the selected planet, which becomes the node map's, and goes down to it.
    void OpenFormLanding();
    /// The end of the zoom into a system: the star page goes, and is at rest when it comes back.
    void ResetZoomGalaxy();
    void OpenPopUpChangePlanet() const;

private:
    bool IsOnPlanetView() const { return tabOpen == kPlanetTab; }
    PlanetAddress Selected() const { return {idStarSelect, idPlanetSelect}; }
    void RefreshCalculatorStar_Planet();
    void FindCurrentPosition();
    void ShowPage(int page) const;
    void OpenTabStar();
    void ShowPlanetMarker(int idPlanet) const;
    std::string PlanetStatus(int idPlanet) const;
    void OpenPopupQuestionLanding() const;
    void ZoomIntoSystem();
    Routine OfferLandingAfterZoom();
    Routine ZoomIntoPlanet();
    void ResetZoomPlanet();
    /// The run under way can be left from its own system, and gone back to from its own planet.
    void ShowRunButtons() const;

    static constexpr int kPlanetTab = 2;

    int starCompleted = 0, starTotal = 0, planetCompleted = 0, planetTotal = 0;
    /// The star page's markers, and the planet page's, each with its own zoom.
    Ref<SceneObject> starSystem, srPlanetSystem;
    Ref<TweenAlpha> twn_bgPlanet;
    Ref<SceneObject> effectSelectedStar, effectSelectedPlanet, effectLandingStar, effectLandingPlanet;
    /// A selection marker pops up again on each new choice.
    Ref<TweenScale> twnScale_EffectSelectedStar, twnScale_EffectSelectedPlanet;
    Ref<TweenAlpha> twnAlpha_EffectSelectedStar, twnAlpha_EffectSelectedPlanet;
    Ref<Image> iconRaySun, iconRaySun2;
    Ref<Text> goldText, diamondText, nameStar, completedStar, inforStar, namePlanet, completedPlanet, infoPlanet;
    Ref<Text> goldRewardPlanetText, starCompletedText, planetCompletedText;
    Ref<Image> starCompletedImage, planetCompletedImage, emblemRewardImage;
    Ref<SceneObject> emblemRewardObj, buttonChangePlanet, buttonBackToPlanet;
};
