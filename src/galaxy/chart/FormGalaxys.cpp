/*
 * Shows the galaxy on two pages, the star systems and the planets of the selected one, and marks
 * where the current run is. Opening the screen recounts progress, finds the run in the save and
 * then selects a star or a planet. `idStarSelect` and `idPlanetSelect` hold the last choice, and
 * tapping an open one again moves on through `buttonNext`. `isFirstOpen` is false while
 * `OnActivate` works, so that its own selections do not pass for a second tap.
 */
#include "galaxy/chart/FormGalaxys.h"

#include "data/AnalyticManager.h"
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/animation/TweenAlpha.h"
#include "engine/animation/TweenScale.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "galaxy/GalaxyEnemyNode.h"
#include "galaxy/PlanetMap.h"
#include "galaxy/PopUpLeavePlanet.h"
#include "galaxy/chart/MarkerColors.h"
#include "galaxy/chart/Star.h"
#include "galaxy/planets/Planet.h"
#include "galaxy/systems/FormChapter.h"
#include "menus/TopBar.h"
#include "menus/popups/PopUpWarning.h"
#include "menus/tutorial/TutorialManagerGUI.h"

REGISTER_BEHAVIOUR(FormGalaxys);

namespace {
constexpr int kStarPage = 0, kPlanetPage = 1;
/// The sun of a system lights up as its planets are shown.
constexpr Color kSunlight{1, 0.92f, 0.016f, 0.45f};

/// The labels are padded so that the count stands at the bar's far end.
constexpr const char* kStarShareLabel = "Star :                         ";
constexpr const char* kPlanetShareLabel = "Planets :                ";

void ShowShare(Text& text, Image& bar, const char* label, int done, int total) {
    text.SetText(Format("{}{}/{}", label, done, total));
    // Divides as floats, since whole numbers would leave the bar empty until everything is done. 3
    // of 12 fills a quarter; `total` must not be 0.
    bar.SetFill(static_cast<float>(done) / static_cast<float>(total));
}

bool IsConquered(PlanetAddress address) { return address.Saved()["isConquered"].ToBool(); }

void PlaceSelection(SceneObject& effect, Vec3 position, Tween& scale, Tween& alpha) {
    effect.SetPosition(position);
    scale.Restart();
    alpha.Restart();
}
}  // namespace

void FormGalaxys::Describe(Fields& fields) {
    FormBase2::Describe(fields);
    REQUIRED_FIELDS(starObj, planetObj, button, starSystem, srPlanetSystem, twn_bgPlanet, effectSelectedStar,
                    effectSelectedPlanet, effectLandingStar, effectLandingPlanet, iconRaySun, iconRaySun2);
    REQUIRED_FIELDS(twnScale_EffectSelectedStar, twnAlpha_EffectSelectedStar, twnScale_EffectSelectedPlanet,
                    twnAlpha_EffectSelectedPlanet);
    REQUIRED_FIELDS(goldText, diamondText, nameStar, completedStar, inforStar, namePlanet, completedPlanet, infoPlanet,
                    goldRewardPlanetText);
    REQUIRED_FIELDS(starCompletedText, planetCompletedText, starCompletedImage, planetCompletedImage, emblemRewardObj,
                    emblemRewardImage, buttonChangePlanet, buttonBackToPlanet);
    ACTIONS(ClickToStar, ClickToPlanet, buttonNext, buttonAuto, OpenFormLanding, ResetZoomGalaxy,
            OpenPopUpChangePlanet);
}

void FormGalaxys::OnActivate() {
    isFirstOpen = false;
    AnalyticManager::SetScreen(ScreenName::Galaxy);
    // Comes first because it works out `idStarOpenLast`, on which the selections below fall back.
    RefreshCalculatorStar_Planet();
    ShowShare(*starCompletedText, *starCompletedImage, kStarShareLabel, starCompleted, starTotal);
    ShowShare(*planetCompletedText, *planetCompletedImage, kPlanetShareLabel, planetCompleted, planetTotal);
    goldText->SetText(ToText(RoundToInt(ConfigManager::GetDailyGold())));
    diamondText->SetText(ToText(RoundToInt(ConfigManager::GetDailyDiamond())));
    FindCurrentPosition();
    if (IsOnPlanetView()) {
        OpenTabStar();
        ShowPage(kPlanetPage);
    } else {
        ShowPage(kStarPage);
        // On the star page the open system still to be completed takes the place of the run's
        // system as the selection.
        idStarSelect = idStarOpenLast;
        ClickToStar(idStarOpenLast);
    }
    isFirstOpen = true;
    TutorialManagerGUI::OnFinishAction(TutorialActionGUI::OpenGalaxyScreen);
}

void FormGalaxys::RefreshCalculatorStar_Planet() {
    starCompleted = planetCompleted = planetTotal = 0;
    starTotal = Count(starObj);
    // Counts down so that the lowest match is the one that stays: with system 0 completed and 1
    // and 2 open, `idStarOpenLast` ends as 1. If no system matches, it keeps its former value.
    for (int system = starTotal - 1; system >= 0; --system) {
        Star& star = *At(starObj, system);
        star.ShowStar(system);
        starCompleted += star.isCompleted;
        planetCompleted += star.planetCompletedAmount;
        planetTotal += star.planetAmount;
        if (star.isOpen && !star.isCompleted) idStarOpenLast = system;
    }
}

void FormGalaxys::FindCurrentPosition() {
    const Json save = ConfigManager::DATA_GAMESAVE;
    const int star = ConfigManager::GetStarIndexById(save["currentStarSystem"].ToString());
    const std::string planet = save["currentPlanet"].ToString();
    // -1 stands for no run. Both are set only if the save names a system and a planet; a system
    // alone is selected but gets no landing marker.
    idStarLanding = idPlanetLanding = -1;
    idStarSelect = star;
    if (star >= 0 && !planet.empty()) {
        idStarLanding = star;
        idPlanetLanding = ConfigManager::CONFIG_GALAXY[star]["planets"].GetIndexByKey(planet);
    } else if (star < 0) {
        idPlanetSelect = -1;
    }
    effectLandingStar->SetActive(idStarLanding >= 0);
    // Stays hidden until `OpenTabStar` knows whether the system on show is the run's.
    effectLandingPlanet->SetActive(false);
    if (idStarLanding >= 0) effectLandingStar->SetPosition(At(starObj, idStarLanding)->Position());
    // Also replaces a negative `idStarSelect` when the save names no known system, so that
    // `OpenTabStar` has a system to show.
    ClickToStar(star >= 0 ? star : idStarOpenLast);
}

void FormGalaxys::ShowPage(int page) const {
    At(tabObject, kStarPage)->SetActive(page == kStarPage);
    At(tabObject, kPlanetPage)->SetActive(page == kPlanetPage);
}

void FormGalaxys::ClickToStar(int starSelected) {
    if (starSelected < 0 || starSelected >= Count(starObj)) return;
    if (starSelected == 1) TutorialManagerGUI::OnFinishAction(TutorialActionGUI::SelectSecondStarSystem);
    const Star& star = *At(starObj, starSelected);
    PlaceSelection(*effectSelectedStar, star.Position(), *twnScale_EffectSelectedStar, *twnAlpha_EffectSelectedStar);
    nameStar->SetText(ConfigManager::GetStarIdByIndex(starSelected));
    inforStar->SetText(star.info());
    button->interactable = star.isOpen;
    // Compares with the former selection, so it must stand before the assignment below. With star
    // 1 selected, a tap on star 2 only selects it, and the next tap opens it.
    if (star.isOpen && starSelected == idStarSelect && isFirstOpen) buttonNext(false);
    completedStar->SetText(star.isCompleted ? "(完成)" : star.isOpen ? "" : "(锁)");
    idStarSelect = starSelected;
}

void FormGalaxys::OpenTabStar() {
    AnalyticManager::SetScreen(ScreenName::Galaxy_System);
    TutorialManagerGUI::OnFinishAction(TutorialActionGUI::EnterFirstStarSystem);
    TutorialManagerGUI::OnFinishAction(TutorialActionGUI::EnterSecondStarSystem);
    // With only one system open there is nothing to go back to on the star page.
    TopBar::backTab = FormChapter::IsUnlocked(ConfigManager::GetStarIndexById("PYRO")) ? kStarPage + 1 : 0;
    iconRaySun->color = iconRaySun2->color = kSunlight;

    const PlanetAddress system{idStarSelect, 0};
    // The last planet is the way into a system: with 5 planets, index 4 is unlocked in the save.
    // This must precede the loop, which reads the flag for the markers and the selection.
    PlanetAddress{idStarSelect, system.PlanetCount() - 1}.Saved().Set("isUnlocked", true);
    // The lord's planet is the fallback if no planet is both unlocked and unconquered. Otherwise
    // the loop leaves the highest such index.
    idPlanetSelect = 0;
    for (int id = 0; id < Count(planetObj); ++id) {
        const PlanetAddress address{idStarSelect, id};
        const bool exists = id < system.PlanetCount();
        At(planetObj, id)->SetActive(exists);
        // The screen may have more markers than the system has planets. The spare ones are hidden
        // and skipped, as the table has no entry for them.
        if (!exists) continue;
        ShowPlanetMarker(id);
        if (address.IsUnlocked() && !IsConquered(address)) idPlanetSelect = id;
    }
    // Tests the planet too, since equal star indexes alone do not prove that there is a run.
    const bool isRunHere = idStarLanding == idStarSelect && idPlanetLanding >= 0;
    effectLandingPlanet->SetActive(isRunHere);
    if (isRunHere) effectLandingPlanet->SetPosition(At(planetObj, idPlanetLanding)->Position());
    ClickToPlanet(idPlanetSelect);
}

void FormGalaxys::ShowPlanetMarker(int idPlanet) const {
    const PlanetAddress address{idStarSelect, idPlanet};
    Planet& planet = *At(planetObj, idPlanet);
    // A conquered planet counts as done only while it is unlocked, so a marker never shows the
    // lock and the completed sign together.
    const bool isOpen = address.IsUnlocked(), isDone = isOpen && IsConquered(address);
    planet.id = idPlanet;
    planet.icon->LoadSprite(address.IconPath());
    planet.imgStatus->color = PlanetMarkerColor(isOpen, isDone);
    planet.imgLock->SetActive(!isOpen);
    planet.imgCompleted->SetActive(isDone);
    planet.imgBoss->SetActive(address.IsLord() && isOpen && !isDone);
    // Only a planet that is open and not yet conquered carries a name.
    planet.txtNamePlanet->SetText(!isOpen || isDone ? "" : address.IsLord() ? "领主" : address.PlanetId());
}

void FormGalaxys::ClickToPlanet(int planetSelected) {
    // The limit comes from the table and not from the number of markers, which may be larger.
    if (planetSelected < 0 || planetSelected >= PlanetAddress{idStarSelect, 0}.PlanetCount()) return;
    const PlanetAddress address{idStarSelect, planetSelected};
    PlaceSelection(*effectSelectedPlanet, At(planetObj, planetSelected)->Position(), *twnScale_EffectSelectedPlanet,
                   *twnAlpha_EffectSelectedPlanet);
    namePlanet->SetText(address.IsLord() ? "星系领主" : address.PlanetId());
    completedPlanet->SetText(PlanetStatus(planetSelected));
    // The template is enough here: `LoadTemplate` provides sample heroes, and the count and the
    // boss's name below rely on `heroId`.
    const Ref<PlanetMap> map = PlanetMap::LoadTemplate(address.MapId());
    // Leaves out nodes without a hero, such as items and changes of stats, so the total counts
    // fights only.
    const int enemies = CountIf(map->nodes(), [](const Ref<GalaxyEnemyNode>& node) { return !node->heroId.empty(); });
    infoPlanet->SetText(Format("击败: {}/{}\nBoss: {}", address.Defeated(), enemies,
                               ConfigManager::GetHeroName(map->GetBoss()->heroId)));
    goldRewardPlanetText->SetText("+" + address.Config()["dailyGold"].ToString());
    // A planet without a `dropType` reads as empty, which hides the emblem and loads no sprite.
    const std::string emblem = address.Config().Get("dropType", "").ToString();
    emblemRewardObj->SetActive(!emblem.empty());
    if (!emblem.empty()) emblemRewardImage->LoadSprite("Prefabs/GUI/Equip/Emblem/FormEmblem/" + emblem);

    // Worked out before `idPlanetSelect` changes below; afterwards every tap would look like a
    // second one.
    const bool isSecondTap = planetSelected == idPlanetSelect && isFirstOpen;
    button->interactable = address.IsUnlocked();
    if (address.IsUnlocked() && isSecondTap) buttonNext(false);
    // A second tap on a locked planet explains how to unlock it instead of moving on.
    if (!address.IsUnlocked() && isSecondTap)
        PopUpWarning::instance()->Show("解锁", "击败前一个星球的领主解锁这个星球。  ");
    idPlanetSelect = planetSelected;
    // Must follow the new selection, which decides whether the button back to the planet is shown.
    ShowRunButtons();
}

std::string FormGalaxys::PlanetStatus(int idPlanet) const {
    const PlanetAddress address{idStarSelect, idPlanet};
    const Star& star = *At(starObj, idStarSelect);
    // Each state that holds replaces the one before it.
    std::string status;
    if (!address.IsUnlocked()) status = "(锁)";
    // A planet whose boss has fallen at least once shows this even if it is locked, and loses it
    // again once it is conquered.
    if (address.Saved()["bossKills"].ToInt() > 0) status = "(击败领主)";
    if (IsConquered(address)) {
        // With 5 planets, a lord not yet conquered is shown as weakened once the star counts 4
        // completed planets.
        status = "(完成)";
    } else if (address.IsLord() && star.planetCompletedAmount >= address.PlanetCount() - 1) {
        status = "(变弱)";
    }
    return status;
}

void FormGalaxys::ShowRunButtons() const {
    const bool isRunHere = idStarLanding >= 0 && idStarLanding == idStarSelect;
    buttonChangePlanet->SetActive(isRunHere);
    // Changing planet is offered all over the run's system, going back only on the run's own
    // planet. For a run on planet 2, selecting planet 3 leaves just the first button.
    buttonBackToPlanet->SetActive(isRunHere && idPlanetLanding == idPlanetSelect);
}

// Only asks: the run goes on until the popup's `ButtonYes` is pressed.
void FormGalaxys::OpenPopUpChangePlanet() const { PopUpLeavePlanet::instance()->Open(); }
