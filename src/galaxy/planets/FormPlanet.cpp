/*
 * Runs the screen of one star system: it lays out a button for each planet and the lord, shows
 * which are conquered, and leads the selected one to the landing popup. On opening, ShowPlanets
 * comes first, since the selection, the scanned marker and the animations read the buttons and
 * counts that it sets. ShowConquest gathers listRayPlanets, from which ShowLord works out the
 * lord's remaining energy. News in the save then replays a conquest or an unlocking over the
 * finished picture. Addresses follow FormChapter::idChapterSelect, so that has to be set
 * beforehand.
 */
#include "galaxy/planets/FormPlanet.h"

#include "data/AndroidBridge.h"
#include "data/ConfigManager.h"
#include "data/ExtensionMethods.h"
#include "engine/Engine.h"
#include "engine/animation/TweenAlpha.h"
#include "engine/animation/TweenScale.h"
#include "engine/particles/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "galaxy/planets/LordEnergy.h"
#include "galaxy/planets/Planet.h"
#include "galaxy/planets/PlanetBeamOnFinish.h"
#include "galaxy/systems/FormChapter.h"
#include "galaxy/team/PopUpQuestionLand.h"
#include "match/utility/AttachTransform.h"
#include "match/utility/KeepLookingAt.h"
#include "menus/FactoryObject.h"
#include "menus/GUIManager2.h"
#include "menus/home/FormFight.h"
#include "menus/popups/PopUpWarning.h"
#include "progression/cubes/FormCube.h"

REGISTER_BEHAVIOUR(FormPlanet);

namespace {
/// Beams leave along their emitter's y axis, at this speed.
constexpr float kBeamAngleOffset = -90, kBeamSpeed = 600;
// The three waits add up to the blocked time, 1 + 2 + 2 = 5 seconds, so input stays blocked until
// the completed mark is back. Change one and kConquestSeconds has to follow.
constexpr float kConquestSeconds = 5, kBeamStarts = 1, kBeamStrikes = 2, kAfterStrike = 2;
constexpr float kUnlockDelay = 0.2f, kLockFadeSeconds = 0.5f, kLockGrowSeconds = 0.6f;
}  // namespace

void FormPlanet::Describe(Fields& fields) {
    FormBase2::Describe(fields);
    REQUIRED_FIELDS(listPlanet, bossPlanet, prefabBeam, beamLight, planetBeamOnFinish, rtScannedMarker, openingTweens);
    REQUIRED_FIELDS(textSystem, textGoldDaily, textDiamondDaily, textPlanetSelect, textGoldReward, percentGlow);
    REQUIRED_FIELDS(emblemRewardObj, emblemRewardBase, emblemRewardImage, buttonContinue);
    ACTIONS(SelectPlanet, buttonNext);
}

PlanetAddress FormPlanet::AddressOf(int idPlanet) { return {FormChapter::idChapterSelect, idPlanet}; }

Ref<Planet> FormPlanet::ButtonOf(int idPlanet) const {
    // Ids run against the list: with 5 planets, id 5 sits at index 0 and id 1 at index 4. Id 0 is
    // the lord, whose button is not in the list.
    return idPlanet == 0 ? bossPlanet : At(listPlanet->listComponents, totalPlanet - idPlanet)->Get<Planet>();
}

void FormPlanet::OnActivate() {
    const Json save = ConfigManager::DATA_GAMESAVE;
    backForm = FormFight::instance();
    if (save["galaxy"]["TERRA"]["finalBossKilled"].ToBool()) backForm = FormChapter::instance();
    textSystem->SetText(AddressOf(0).SystemId());
    textGoldDaily->SetText(ToText(RoundToInt(ConfigManager::GetDailyGold())));
    textDiamondDaily->SetText(ToText(RoundToInt(ConfigManager::GetDailyDiamond())));
    ShowPlanets();
    RefreshScannedLoc();

    const Ref<FormCube> cubes = FormCube::instance();
    const bool isBackFromCubes = cubes->isBackFormPlanet || cubes->isBackFormArena;
    cubes->isBackFormPlanet = cubes->isBackFormArena = false;
    // Coming back from the cubes keeps the static selection of the last visit. The flags are
    // cleared above, so they count for one opening only.
    if (!isBackFromCubes) idPlanetSelect = ConfigManager::GetFurthestPlanet(FormChapter::idChapterSelect);
    ShowSelection(idPlanetSelect);
    if (isBackFromCubes && buttonNext()) PopUpQuestionLand::instance()->OpenEditTeam();
    Utils::PlayTweens(openingTweens, true, true, false);

    // An empty optional compares below 0, so news of another system is passed over and stays in
    // the save, as does news of the lord, id 0. The key is cleared before the animation runs, so
    // that it plays once.
    if (const std::optional<int> completed = NewsIn("justCompletedPlanet"); completed > 0) {
        save.Set("justCompletedPlanet", "");
        Run(PlayCompletePlanetAnim(ButtonOf(*completed)));
    }
    // Unlike above, id 0 passes here: the lord can be unlocked too.
    if (const std::optional<int> unlocked = NewsIn("justUnlockedPlanet")) {
        save.Set("justUnlockedPlanet", "");
        Run(PlayUnlockPlanetAnim(ButtonOf(*unlocked)));
    }
}

void FormPlanet::ShowPlanets() {
    totalPlanet = AddressOf(0).PlanetCount() - 1;
    // The outermost planet needs no earlier conquest, so it is open from the first visit.
    AddressOf(totalPlanet).Saved().Set("isUnlocked", true);
    listRayPlanets.clear();
    listPlanet->CreateObj(totalPlanet);
    for (int id = totalPlanet; id >= 0; --id) {
        Planet& planet = *ButtonOf(id);
        planet.id = id;
        // Has to precede ShowConquest, which switches the beam that is made here. The lord skips
        // this step, so his button must bring its own beam.
        if (id > 0) ShowOrdinaryPlanet(planet);
        ShowConquest(planet);
    }
    // Only now is listRayPlanets complete, and the lord's energy is counted from it.
    ShowLord();
}

void FormPlanet::ShowOrdinaryPlanet(Planet& planet) const {
    const PlanetAddress address = AddressOf(planet.id);
    // Made once for each button and kept, so reopening the screen does not pile up beams.
    if (!planet.beam) {
        planet.beam = prefabBeam->Copy(planet.icon->Object())->Get<Particles>();
        AimAtLord(planet.beam);
    }
    planet.txtDefeatEnemy->SetText(Format("{}/{}", address.Defeated(), address.Saved()["totalEnemies"].ToInt()));
    planet.txtNamePlanet->SetText(address.PlanetId());
    planet.icon->LoadSprite(address.IconPath());
    planet.imgLineConnect->SetActive(planet.id > 1);
    // The line leads to the next planet inward and stays grey until that one is unlocked. Planet 1
    // has no line.
    planet.imgLineConnect->grey = !AddressOf(planet.id - 1).IsUnlocked();
}

void FormPlanet::ShowLord() const {
    // With 2 of 4 planets still feeding, the label reads (2/4 + 1) * 50 = 75% and the star is at
    // stage 2 * 6 / 4 = 3, so Boss_3.
    const LordEnergy energy{Count(listRayPlanets), totalPlanet};
    bossPlanet->txtNamePlanet->SetText("领主");
    bossPlanet->icon->LoadSprite(energy.IconPath());
    bossPlanet->icon->SetAlpha(1);
    bossPlanet->txtWeakenBoss->SetActive(energy.feeding > 0);
    bossPlanet->txtPower->SetText(energy.Label());
    beamLight->SetActive(false);
    planetBeamOnFinish->SetActive(false);
    planetBeamOnFinish->imgOldSun->SetActive(false);
}

void FormPlanet::ShowConquest(Planet& planet) {
    const PlanetAddress address = AddressOf(planet.id);
    // A locked planet never counts as conquered, even if it has no enemies to defeat. The saved
    // mark is only ever set here, not taken back.
    const bool isConquered = address.IsUnlocked() && address.Defeated() >= address.Saved()["totalEnemies"].ToInt();
    if (isConquered) address.Saved().Set("isConquered", true);
    // Locked planets feed the lord as well. He is left out himself, or his energy could not fall
    // to 50%.
    if (!isConquered && !address.IsLord()) listRayPlanets.push_back(planet.id);
    planet.imgCompleted->SetActive(isConquered);
    planet.lastObj->SetActive(isConquered);
    planet.beam->SetActive(!isConquered);
    // The button may last have shown a lock bursting.
    planet.imgLock->SetActive(!address.IsUnlocked());
    planet.imgLock->SetAlpha(1);
    planet.imgLock->Object()->SetLocalScale(Vec3(1));
}

void FormPlanet::AimAtLord(const Ref<Particles>& beam) const {
    // beamLight comes through here at each conquest, so the component is reused if it is already
    // there.
    const Ref<KeepLookingAt> aim = beam->Object()->GetOrAdd<KeepLookingAt>();
    aim->target = bossPlanet->Object();
    aim->offset = kBeamAngleOffset;
    aim->distanceOnLifeTime = kBeamSpeed;
    aim->ps = beam;
}

void FormPlanet::SelectPlanet(int idPlanet) {
    ShowSelection(idPlanet);
    // exchange hands back the earlier selection, so the test is true only for a repeated tap. The
    // planet selected on opening counts as tapped once already.
    if (std::exchange(idPlanetSelect, idPlanet) == idPlanet) buttonNext();
}

std::vector<std::string> FormPlanet::RewardPaths(int idPlanet) {
    const std::string emblem = AddressOf(idPlanet).Config().Get("dropType", "").ToString();
    if (emblem.empty()) return {};
    return {"Prefabs/GUI/Equip/Emblem/FormEmblem/Base_" + emblem, "Prefabs/GUI/Equip/Emblem/FormEmblem/" + emblem};
}

// Has to choose the planet just as OnActivate does, or the wrong emblem is made ready. A path that
// yields no sprite is passed over.
void FormPlanet::ReadRewardAhead(float scale, bool isStanding) {
    // The planet that the screen selects as it opens from the fight button.
    const int idPlanet = ConfigManager::GetFurthestPlanet(FormChapter::idChapterSelect);
    for (const std::string& path : RewardPaths(idPlanet)) {
        if (const Ref<Sprite> sprite = Sprite::Load(path)) sprite->ReadAhead(scale, isStanding);
    }
}

// Only draws; idPlanetSelect is left to the caller. The name comes from the button's text, so
// ShowPlanets must have filled it.
void FormPlanet::ShowSelection(int idPlanet) const {
    for (int id = 0; id <= totalPlanet; ++id) ButtonOf(id)->activeObj->SetActive(id == idPlanet);
    const PlanetAddress address = AddressOf(idPlanet);
    const std::vector<std::string> reward = RewardPaths(idPlanet);
    emblemRewardObj->SetActive(!reward.empty());
    if (!reward.empty()) {
        emblemRewardBase->LoadSprite(reward[0]);
        emblemRewardImage->LoadSprite(reward[1]);
    }
    percentGlow->SetActive(!address.IsLord());
    textPlanetSelect->SetText(
        Format("{} <color=#ffd570>{}</color> 得到奖励:", address.IsLord() ? "打败" : "完成 <color=#FFFAAE>100%</color>",
               ButtonOf(idPlanet)->txtNamePlanet->GetText()));
    textGoldReward->SetText("+" + address.Config()["dailyGold"].ToString());
    // A locked planet can be looked at but not entered.
    buttonContinue->interactable = address.IsUnlocked();
}

bool FormPlanet::buttonNext() const {
    AndroidBridge::ShowAd();
    const PlanetAddress address = AddressOf(idPlanetSelect);
    if (!address.IsUnlocked()) return false;
    // A locked planet is refused silently, an unexplored one with a warning. OnActivate relies on
    // the result to open the team editor only over an open popup.
    if (!address.IsExplored()) {
        PopUpWarning::instance()->Show("未探索", "这颗行星还没有被探索过.\n请等待下次更新.");
        return false;
    }
    PopUpQuestionLand::instance()->Open();
    PopUpQuestionLand::instance()->OfferExploring(!address.IsLord() && PlanetAddress::OfAnomaly() == address);
    return true;
}

void FormPlanet::RefreshScannedLoc() const {
    const std::optional<PlanetAddress> anomaly = PlanetAddress::OfAnomaly();
    // The marker can stand only on a listed planet, so the lord is excluded, and the upper bound
    // keeps ButtonOf within the list.
    const bool isHere = anomaly && anomaly->system == FormChapter::idChapterSelect && anomaly->planet >= 1 &&
                        anomaly->planet <= totalPlanet;
    rtScannedMarker->SetActive(isHere);
    if (!isHere) return;
    rtScannedMarker->target = ButtonOf(anomaly->planet)->icon->Object();
    rtScannedMarker->SyncPos(0);
}

std::optional<int> FormPlanet::NewsIn(std::string_view key) {
    const int index =
        ConfigManager::GetPlanetIndexById(AddressOf(0).SystemId(), ConfigManager::DATA_GAMESAVE[key].ToString());
    return index < 0 ? std::nullopt : std::optional(index);
}

// The screen already shows the state after the conquest, so this first winds the planet and the
// lord back, then plays forward to it again.
Routine FormPlanet::PlayCompletePlanetAnim(Ref<Planet> planet) {
    GUIManager2::instance()->BlockInputFor(kConquestSeconds);
    // The finished planet has already left the list, hence the + 1. With 5 planets and 2 still
    // feeding, the lord goes from 80% and Boss_2 to 70% and Boss_3.
    const LordEnergy before{Count(listRayPlanets) + 1, totalPlanet};
    planetBeamOnFinish->newPower = bossPlanet->txtPower->GetText();
    planetBeamOnFinish->txtPower->SetText(before.Label());
    planetBeamOnFinish->imgOldSun->LoadSprite(before.IconPath());
    planetBeamOnFinish->imgOldSun->SetAlpha(1);
    planetBeamOnFinish->imgOldSun->SetActive(true);
    // The weaker star waits unseen behind the old one until the beam strikes.
    bossPlanet->icon->SetAlpha(0);
    planet->beam->SetActive(true);
    planet->imgCompleted->SetActive(false);
    co_await Wait::Seconds(kBeamStarts);

    planet->beam->SetActive(false);
    beamLight->SetPosition(planet->icon->Position());
    AimAtLord(beamLight);
    beamLight->SetActive(true);
    co_await Wait::Seconds(kBeamStrikes);
    // Switching it on runs its OnActivate, which reads newPower, so the label had to be stored
    // before this.
    planetBeamOnFinish->SetActive(true);
    co_await Wait::Seconds(kAfterStrike);
    planet->imgCompleted->SetActive(true);
}

Routine FormPlanet::PlayUnlockPlanetAnim(Ref<Planet> planet) {
    co_await Wait::Seconds(kUnlockDelay);
    const Ref<SceneObject> lock = planet->imgLock->Object();
    // ShowConquest has hidden the lock, as the planet is open by now. It is shown again to grow
    // and fade, and the next ShowConquest restores its alpha and scale.
    lock->SetActive(true);
    TweenAlpha::Begin(lock, kLockFadeSeconds, 0);
    EaseIn(TweenScale::Begin(lock, kLockGrowSeconds, Vec3(2))->curve);
}
