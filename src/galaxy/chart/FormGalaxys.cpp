#include "galaxy/chart/FormGalaxys.h"

#include "data/AnalyticManager.h"
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/animation/TweenPosition.h"
#include "engine/animation/TweenScale.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "galaxy/FormLanding.h"
#include "galaxy/GalaxyEnemyNode.h"
#include "galaxy/PlanetMap.h"
#include "galaxy/PopUpLeavePlanet.h"
#include "galaxy/chart/MarkerColors.h"
#include "galaxy/chart/Star.h"
#include "galaxy/planets/FormPlanet.h"
#include "galaxy/planets/Planet.h"
#include "galaxy/systems/FormChapter.h"
#include "galaxy/team/PopUpQuestionLand.h"
#include "menus/GUIManager2.h"
#include "menus/TopBar.h"
#include "menus/popups/PopUpWarning.h"
#include "menus/tutorial/TutorialManagerGUI.h"

REGISTER_BEHAVIOUR(FormGalaxys);

namespace {
constexpr int kStarPage = 0, kPlanetPage = 1;
constexpr float kZoomSeconds = 0.5f, kPauseSeconds = 0.3f;
/// The landing zoom blows the planet up this much, and leaves when it is half way there.
constexpr float kLandingZoom = 120;

void ShowShare(Text& text, Image& bar, const char* label, int done, int total) {
    text.SetText(Format("{} : {}/{}", label, done, total));
    bar.SetFill(static_cast<float>(done) / static_cast<float>(total));
}

bool IsConquered(PlanetAddress address) { return address.Saved()["isConquered"].ToBool(); }
}  // namespace

void FormGalaxys::Describe(Fields& fields) {
    FormBase2::Describe(fields);
    REQUIRED_FIELDS(starObj, planetObj, button, effectSelectedStar, effectSelectedPlanet, effectLandingStar);
    REQUIRED_FIELDS(goldText, diamondText, nameStar, inforStar, namePlanet, infoPlanet, goldRewardPlanetText);
    REQUIRED_FIELDS(starCompletedText, planetCompletedText, starCompletedImage, planetCompletedImage,
                    emblemRewardImage);
    REQUIRED_FIELDS(twnPos_PlanetSystem, twnScale_PlanetSystem, buttonChangePlanet, buttonBackToPlanet);
    ACTIONS(ClickToStar, ClickToPlanet, buttonNext, buttonAuto, OpenFormLanding, OpenPopUpChangePlanet);
}

bool FormGalaxys::IsOnPlanetView() const { return At(tabObject, kPlanetPage)->IsActiveSelf(); }

void FormGalaxys::OnActivate() {
    const Json save = ConfigManager::DATA_GAMESAVE;
    AnalyticManager::SetScreen(ScreenName::Galaxy);
    RefreshCalculatorStar_Planet();
    goldText->SetText(ToText(RoundToInt(ConfigManager::GetDailyGold())));
    diamondText->SetText(ToText(RoundToInt(ConfigManager::GetDailyDiamond())));

    const int current = ConfigManager::GetStarIndexById(save["currentStarSystem"].ToString());
    const bool isLanded = current >= 0 && !save["currentPlanet"].ToString().empty();
    effectLandingStar->SetActive(isLanded);
    if (isLanded) effectLandingStar->SetPosition(At(starObj, current)->Position());

    const bool wantsPlanets = tabOpen == kPlanetPage + 1;
    At(tabObject, kStarPage)->SetActive(true);
    At(tabObject, kPlanetPage)->SetActive(false);
    SelectStar(wantsPlanets && current >= 0 ? current : idStarOpenLast);
    if (wantsPlanets) OpenTabStar();
    TutorialManagerGUI::OnFinishAction(TutorialActionGUI::OpenGalaxyScreen);
}

void FormGalaxys::RefreshCalculatorStar_Planet() {
    int starCompleted = 0, planetCompleted = 0, planetTotal = 0;
    for (int system = Count(starObj) - 1; system >= 0; --system) {
        Star& star = *At(starObj, system);
        star.ShowStar(system);
        starCompleted += star.isCompleted;
        planetCompleted += star.planetCompletedAmount;
        planetTotal += star.planetAmount;
        if (star.isOpen && !star.isCompleted) idStarOpenLast = system;
    }
    ShowShare(*starCompletedText, *starCompletedImage, "Star", starCompleted, Count(starObj));
    ShowShare(*planetCompletedText, *planetCompletedImage, "Planets", planetCompleted, planetTotal);
}

void FormGalaxys::ClickToStar(int idStar) {
    if (idStar < 0 || idStar >= Count(starObj)) return;
    if (idStar == 1) TutorialManagerGUI::OnFinishAction(TutorialActionGUI::SelectSecondStarSystem);
    if (idStar == selected.system && At(starObj, idStar)->isOpen) return OpenTabStar();
    SelectStar(idStar);
}

void FormGalaxys::SelectStar(int idStar) {
    const Star& star = *At(starObj, idStar);
    selected = {idStar, 0};
    effectSelectedStar->SetPosition(star.Position());
    nameStar->SetText(selected.SystemId() + (star.isCompleted ? " (完成)" : star.isOpen ? "" : " (锁)"));
    inforStar->SetText(star.info());
    button->interactable = star.isOpen;
}

void FormGalaxys::OpenTabStar() {
    AnalyticManager::SetScreen(ScreenName::Galaxy_System);
    TutorialManagerGUI::OnFinishAction(TutorialActionGUI::EnterFirstStarSystem);
    TutorialManagerGUI::OnFinishAction(TutorialActionGUI::EnterSecondStarSystem);
    GUIManager2::instance->BlockInputFor(kZoomSeconds);
    tabOpen = kPlanetPage + 1;
    At(tabObject, kStarPage)->SetActive(false);
    At(tabObject, kPlanetPage)->SetActive(true);
    // With only one system open there is nothing to go back to on the star page.
    TopBar::backTab = FormChapter::IsUnlocked(1) ? kStarPage + 1 : 0;

    PlanetAddress{selected.system, selected.PlanetCount() - 1}.Saved().Set("isUnlocked", true);
    int next = 0;
    for (int id = 0; id < Count(planetObj); ++id) {
        const PlanetAddress address{selected.system, id};
        const bool exists = id < address.PlanetCount();
        At(planetObj, id)->SetActive(exists);
        if (exists) ShowPlanet(id);
        if (exists && address.IsUnlocked() && !IsConquered(address)) next = id;
    }
    SelectPlanet(next);
}

void FormGalaxys::ShowPlanet(int idPlanet) const {
    const PlanetAddress address{selected.system, idPlanet};
    const Planet& planet = *At(planetObj, idPlanet);
    const bool isOpen = address.IsUnlocked(), isDone = isOpen && IsConquered(address);
    planet.icon->LoadSprite(address.IconPath());
    planet.imgStatus->color = MarkerColor(isOpen, isDone);
    planet.imgLock->SetActive(!isOpen);
    planet.imgCompleted->SetActive(isDone);
    planet.imgBoss->SetActive(address.IsLord() && isOpen && !isDone);
    planet.txtNamePlanet->SetText(!isOpen || isDone ? "" : address.IsLord() ? "领主" : address.PlanetId());
}

void FormGalaxys::ClickToPlanet(int idPlanet) {
    if (idPlanet < 0 || idPlanet >= selected.PlanetCount()) return;
    if (idPlanet != selected.planet) return SelectPlanet(idPlanet);
    if (selected.IsUnlocked()) return buttonNext();
    PopUpWarning::instance()->Show("解锁", "击败前一个星球的领主解锁这个星球。  ");
}

void FormGalaxys::SelectPlanet(int idPlanet) {
    selected.planet = idPlanet;
    effectSelectedPlanet->SetPosition(At(planetObj, idPlanet)->Position());
    namePlanet->SetText(Format("{} {}", selected.IsLord() ? "星系领主" : selected.PlanetId(), PlanetStatus()));
    const Ref<PlanetMap> map = PlanetMap::LoadTemplate(selected.MapId());
    const int enemies = CountIf(map->nodes(), [](const Ref<GalaxyEnemyNode>& node) { return !node->heroId.empty(); });
    infoPlanet->SetText(Format("击败: {}/{}\nBoss: {}", selected.Defeated(), enemies,
                               ConfigManager::GetHeroName(map->GetBoss()->heroId)));
    goldRewardPlanetText->SetText("+" + selected.Config()["dailyGold"].ToString());
    const std::string emblem = selected.Config().Get("dropType", "").ToString();
    emblemRewardImage->SetActive(!emblem.empty());
    if (!emblem.empty()) emblemRewardImage->LoadSprite("Prefabs/GUI/Equip/Emblem/FormEmblem/" + emblem);
    button->interactable = selected.IsUnlocked();
    ShowRunButtons();
}

void FormGalaxys::ShowRunButtons() const {
    const Json save = ConfigManager::DATA_GAMESAVE;
    const bool isRunHere =
        !save["currentPlanet"].ToString().empty() && save["currentStarSystem"].ToString() == selected.SystemId();
    buttonChangePlanet->SetActive(isRunHere);
    buttonBackToPlanet->SetActive(isRunHere && save["currentPlanet"].ToString() == selected.PlanetId());
}

std::string FormGalaxys::PlanetStatus() const {
    const Star& star = *At(starObj, selected.system);
    if (IsConquered(selected)) return "(完成)";
    if (selected.IsLord() && star.planetCompletedAmount >= star.planetAmount - 1) return "(变弱)";
    if (selected.Saved()["bossKills"].ToInt() > 0) return "(击败领主)";
    return selected.IsUnlocked() ? "" : "(锁)";
}

void FormGalaxys::buttonNext() {
    if (!IsOnPlanetView()) return OpenTabStar();
    if (!selected.IsExplored())
        return PopUpWarning::instance()->Show("未探索", "这颗行星还没有被探索过。\n请等待下次更新。");
    FormChapter::idChapterSelect = selected.system;
    FormPlanet::idPlanetSelect = selected.planet;
    PopUpQuestionLand::instance()->Open();
    PopUpQuestionLand::instance()->OfferExploring(false);
}

void FormGalaxys::buttonAuto() {
    if (!IsOnPlanetView()) SelectStar(idStarOpenLast);
    OpenTabStar();
    Run(OfferLandingAfterZoom());
}

Routine FormGalaxys::OfferLandingAfterZoom() {
    co_await Wait::Seconds(kZoomSeconds);
    GUIManager2::instance->BlockInputFor(kPauseSeconds);
    co_await Wait::Seconds(kPauseSeconds);
    if (IsOnPlanetView() && selected.IsUnlocked()) buttonNext();
}

void FormGalaxys::OpenFormLanding() { Run(ZoomIntoPlanet()); }

Routine FormGalaxys::ZoomIntoPlanet() {
    co_await Wait::Seconds(kPauseSeconds);
    GUIManager2::instance->BlockInputFor(kZoomSeconds);
    const Vec3 planet = At(tabObject, kPlanetPage)->ToLocal(At(planetObj, selected.planet)->Position());
    twnPos_PlanetSystem->from = Vec3(0);
    twnPos_PlanetSystem->to = -kLandingZoom * planet;
    twnScale_PlanetSystem->from = Vec3(1);
    twnScale_PlanetSystem->to = Vec3(kLandingZoom);
    twnPos_PlanetSystem->Restart();
    twnScale_PlanetSystem->Restart();
    FormLanding::sttChapter = selected.system;
    FormLanding::sttPlanet = selected.planet;
    co_await Wait::Seconds(twnScale_PlanetSystem->duration / 2);
    ChangeForm(FormLanding::instance(), 0);
}

void FormGalaxys::OpenPopUpChangePlanet() const { PopUpLeavePlanet::instance()->Open(); }

void FormGalaxys::OnDeactivate() {
    FormBase2::OnDeactivate();
    // The planet page comes back unzoomed; a zoom that was set up still hands its planet to the node map.
    twnPos_PlanetSystem->Stop();
    twnScale_PlanetSystem->Stop();
    const Ref<SceneObject> page = At(tabObject, kPlanetPage);
    page->SetLocalScale(Vec3(1));
    twnPos_PlanetSystem->SetValue(Vec3(0));
    if (twnScale_PlanetSystem->to != Vec3(1)) {
        FormLanding::sttChapter = selected.system;
        FormLanding::sttPlanet = selected.planet;
    }
}
