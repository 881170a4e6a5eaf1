#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/animation/TweenAlpha.h"
#include "engine/animation/TweenPosition.h"
#include "engine/animation/TweenScale.h"
#include "galaxy/FormLanding.h"
#include "galaxy/chart/FormGalaxys.h"
#include "galaxy/chart/Star.h"
#include "galaxy/planets/FormPlanet.h"
#include "galaxy/planets/Planet.h"
#include "galaxy/systems/FormChapter.h"
#include "galaxy/team/PopUpQuestionLand.h"
#include "menus/GUIManager2.h"
#include "menus/popups/PopUpWarning.h"

namespace {
constexpr int kStarPage = 0, kPlanetPage = 1;
constexpr float kZoomSeconds = 0.5f, kPauseSeconds = 0.3f;
/// The star page blows the chosen star up this much; the landing blows the planet up further.
constexpr float kSystemZoom = 11, kLandingZoom = 120;
/// The planets grow to their size from this as they come in.
constexpr float kPlanetsFrom = 0.5f;

/// Moves from `from` to `to` from the start, together with the object's scale.
void Zoom(SceneObject& object, Vec3 from, Vec3 to, Vec3 scaleFrom, Vec3 scaleTo) {
    const Ref<TweenPosition> position = object.Get<TweenPosition>();
    const Ref<TweenScale> scale = object.Get<TweenScale>();
    position->from = from;
    position->to = to;
    scale->from = scaleFrom;
    scale->to = scaleTo;
    position->Restart();
    scale->Restart();
}

/// Puts the zoomed object back where and as large as it rests.
void Unzoom(SceneObject& object) {
    const Ref<TweenPosition> position = object.Get<TweenPosition>();
    position->Stop();
    object.Get<TweenScale>()->Stop();
    object.SetLocalScale(Vec3(1));
    position->SetValue(Vec3(0));
}
}  // namespace

void FormGalaxys::buttonNext(bool skipZoom) {
    if (IsOnPlanetView()) {
        if (idStarSelect >= 0 && idPlanetSelect >= 0 && !Selected().IsExplored())
            return PopUpWarning::instance()->Show("未探索", "这颗行星还没有被探索过。\n请等待下次更新。");
        return OpenPopupQuestionLanding();
    }
    tabOpen = kPlanetTab;
    if (skipZoom) {
        ResetZoomGalaxy();
    } else {
        ZoomIntoSystem();
    }
    At(tabObject, kPlanetPage)->SetActive(true);
    isFirstOpen = false;
    OpenTabStar();
    isFirstOpen = true;
}

void FormGalaxys::ZoomIntoSystem() {
    GUIManager2::instance()->BlockInputFor(kZoomSeconds);
    const Vec3 star = starSystem->ToLocal(At(starObj, idStarSelect)->Position());
    Zoom(*starSystem, Vec3(0), -kSystemZoom * star, Vec3(1), Vec3(kSystemZoom));
    Zoom(*srPlanetSystem, star, Vec3(0), Vec3(kPlanetsFrom), Vec3(1));
    srPlanetSystem->Get<TweenAlpha>()->Restart();
    twn_bgPlanet->Restart();
}

void FormGalaxys::ResetZoomGalaxy() {
    At(tabObject, kStarPage)->SetActive(false);
    Unzoom(*starSystem);
}

void FormGalaxys::OpenPopupQuestionLanding() const {
    FormChapter::idChapterSelect = idStarSelect;
    FormPlanet::idPlanetSelect = idPlanetSelect;
    PopUpQuestionLand::instance()->Open();
    // An anomaly is explored from its own planet, never from a landing chosen on the map.
    PopUpQuestionLand::instance()->OfferExploring(false);
}

void FormGalaxys::buttonAuto() {
    const bool wasOnPlanets = IsOnPlanetView();
    if (!wasOnPlanets) idStarSelect = idStarOpenLast;
    for (int id = 0; id < PlanetAddress{idStarSelect, 0}.PlanetCount(); ++id) {
        const PlanetAddress address{idStarSelect, id};
        if (address.IsUnlocked() && !address.Saved()["isConquered"].ToBool()) idPlanetSelect = id;
    }
    buttonNext(false);
    if (!wasOnPlanets) Run(OfferLandingAfterZoom());
}

Routine FormGalaxys::OfferLandingAfterZoom() {
    co_await Wait::Seconds(kZoomSeconds);
    GUIManager2::instance()->BlockInputFor(kPauseSeconds);
    co_await Wait::Seconds(kPauseSeconds);
    buttonNext(false);
}

void FormGalaxys::OpenFormLanding() { Run(ZoomIntoPlanet()); }

Routine FormGalaxys::ZoomIntoPlanet() {
    co_await Wait::Seconds(kPauseSeconds);
    GUIManager2::instance()->BlockInputFor(kZoomSeconds);
    const Vec3 planet = srPlanetSystem->ToLocal(At(planetObj, idPlanetSelect)->Position());
    Zoom(*srPlanetSystem, Vec3(0), -kLandingZoom * planet, Vec3(1), Vec3(kLandingZoom));
    FormLanding::sttChapter = idStarSelect;
    FormLanding::sttPlanet = idPlanetSelect;
    co_await Wait::Seconds(srPlanetSystem->Get<TweenScale>()->duration / 2);
    ChangeForm(FormLanding::instance(), 0);
}

void FormGalaxys::ResetZoomPlanet() {
    Unzoom(*srPlanetSystem);
    // A landing zoom that was set up still hands its planet to the node map.
    if (srPlanetSystem->Get<TweenScale>()->to != Vec3(1)) {
        FormLanding::sttChapter = idStarSelect;
        FormLanding::sttPlanet = idPlanetSelect;
    }
}
