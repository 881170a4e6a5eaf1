/*
 * Builds a round behind the loading bar and then lets it begin. StartGame runs one routine that
 * resets the round, picks the map and the heroes, spawns the fighters and prepares pictures,
 * glyphs and sounds before the bar goes away and BeginRound starts the warm-up. The order of these
 * stages matters, since later ones read what earlier ones settle, such as isTraining and
 * canTimeout. Watch mode goes through the same path, with both sides handed to the AI and a new
 * map each round.
 */
#include "arena/FirebaseMP.h"
#include "data/AnalyticManager.h"
#include "data/ConfigManager.h"
#include "data/PoolManager.h"
#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/animation/TweenScale.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Sound.h"
#include "engine/collision/BoxCollider.h"
#include "engine/particles/Particles.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Ribbon.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/device/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "fighter/BaseCharacter.h"
#include "fighter/controls/CharController.h"
#include "fighter/pets/BasePet.h"
#include "match/GameManager.h"
#include "match/camera/CameraFollow.h"
#include "match/debug/IngameDebugManager.h"
#include "match/maps/EnvironmentManager.h"
#include "match/maps/MinionSpawner.h"
#include "match/pause/IngameGUIManager.h"
#include "match/tutorial/TutorialManager.h"
#include "menus/SceneLoadingBar.h"
#include "skills/ai/AIController.h"
#include "store/AdmobManager.h"

namespace {

constexpr const char* kTrainingMap = "Training";
constexpr float kTrainingMapWidth = 20;
constexpr float kDefaultMapWidth = 30;
constexpr float kHalfWallThickness = 1;
constexpr float kLoadingPollSeconds = 0.1f;

/// What the widest view shows, less the room that a thumb covers at each side.
void MeasureMaxCharDistance() {
    Camera& camera = *CameraFollow::instance()->cam;
    // The camera is borrowed for the measurement: size and framing are swapped out here and must
    // both be put back below.
    const float size = std::exchange(camera.size, GameManager::maxCamSize);
    const Camera::Framing framing = std::exchange(camera.framing, {});
    const float width = GameManager::worldSize().x;
    // With a width of 20 and a finger share of 0.1, the distance is 20 - 4 * 0.1 * 20 = 12.
    GameManager::maxCharDistance = width - 4 * ConfigManager::screenWidthFingerPercent * width;
    camera.size = size;
    camera.framing = framing;
}

void LogPlayerPosition(Vec3 at) { Log::Info(Format("char0 position ({}, {}, {})", at.x, at.y, at.z)); }

void ReportScreen() {
    const bool isTeamArena = FirebaseMP::selectedRankType == ArenaRankType::team;
    switch (GameManager::SetUp().gameType) {
        case GameType::Training: return AnalyticManager::SetScreen(ScreenName::AP_Training);
        case GameType::Versus: return AnalyticManager::SetScreen(ScreenName::AP_Versus);
        case GameType::Galaxy: return AnalyticManager::SetScreen(ScreenName::AP_Galaxy);
        case GameType::Arena:
            return AnalyticManager::SetScreen(isTeamArena ? ScreenName::AP_ArenaTeam : ScreenName::AP_ArenaSolo);
        default: return;
    }
}

float RoundLength(bool isTraining) {
    const GameType type = GameManager::SetUp().gameType;
    if (isTraining || GameManager::SetUp().isSystemBoss || GameManager::IsWatchMode() || type == GameType::Scanned)
        return -1;
    return ConfigManager::CONFIG_Game[type == GameType::Galaxy ? "gameTimeGalaxy" : "gameTimeNormal"].ToFloat();
}

/// The portal waits on the stage, out of the fight, until the lesson brings it in.
Ref<BaseCharacter> PlacePortal(const Ref<SceneObject>& parent) {
    const Ref<SceneObject> object = PoolManager::GetObject("Prefabs/Effects/HellPortal");
    // Without the prefab there is no portal, and the caller stores null.
    if (!object) return nullptr;
    const Ref<BaseCharacter> portal = object->Get<BaseCharacter>();
    portal->teamId = 1;
    portal->hitBox->SetEnabled(false);
    portal->canMove = false;
    portal->isKnockdownImmune = portal->isDeadKnockdownImmune = portal->isKnockbackImmnue = true;
    object->SetParent(parent);
    return portal;
}

void ReadAhead(const Ref<Sprite>& sprite, float scale, bool isStanding) {
    if (sprite) sprite->ReadAhead(scale, isStanding);
}

void ReadAhead(const SpriteSheet& sheet, float scale, bool isStanding) {
    for (const Ref<Sprite>& frame : sheet.frames) ReadAhead(frame, scale, isStanding);
}

/// What the fight can show of the teams: their heroes with their true forms and pets, the skills in the pool, and
/// the map.
void ReadTeamsPicturesAhead(const GameManager& game) {
    // Gathered from several lists, so a fighter may be null or appear twice; nulls are skipped
    // below.
    std::vector<Ref<BaseCharacter>> fighters{game.char0, game.char1};
    for (const GameManager::Team* team : {&game.allChars, &game.tagTeam0Chars, &game.tagTeam1Chars}) {
        fighters.insert(fighters.end(), team->begin(), team->end());
    }
    for (const Ref<BaseCharacter>& fighter : fighters) {
        if (!fighter) continue;
        GameManager::ReadPicturesAhead(*fighter->Object());
        // A pet is read through its own object, since it need not sit below its fighter in the
        // tree.
        if (fighter->myPet) GameManager::ReadPicturesAhead(*fighter->myPet->Object());
    }
    GameManager::ReadPicturesAhead(*game.projectileContainer);
    if (EnvironmentManager::instance()) GameManager::ReadPicturesAhead(*EnvironmentManager::instance()->Object());
}

}  // namespace

void GameManager::ReadPicturesAhead(const SceneObject& tree, float scale, bool isStanding) {
    // Every kind of component that carries a sprite needs its own pass here. One that is left out
    // would have its picture prepared no earlier than its first draw.
    for (const Ref<SpriteRenderer>& renderer : tree.GetAllInChildren<SpriteRenderer>()) {
        ReadAhead(renderer->sprite, scale, isStanding);
        ReadAhead(renderer->sheet, scale, isStanding);
    }
    for (const Ref<Ribbon>& ribbon : tree.GetAllInChildren<Ribbon>()) {
        ReadAhead(ribbon->sprite, scale, isStanding);
        ReadAhead(ribbon->sheet, scale, isStanding);
    }
    for (const Ref<Mesh>& mesh : tree.GetAllInChildren<Mesh>()) ReadAhead(mesh->sprite, scale, isStanding);
    for (const Ref<Particles>& particles : tree.GetAllInChildren<Particles>())
        ReadAhead(particles->recipe.sprite, scale, isStanding);
    for (const Ref<Image>& image : tree.GetAllInChildren<Image>()) ReadAhead(image->GetSprite(), scale, isStanding);
}

void GameManager::ReadPicturesAhead(const SceneObject& tree) { ReadPicturesAhead(tree, Texture::kAheadScale); }

void GameManager::MakeGlyphsAhead() const {
    const auto largestScale = [](const Text& text) {
        const Ref<TweenScale> pop = text.Object()->Get<TweenScale>();
        // Text that pops is prepared at the larger end of its tween: from 2 down to 1 gives 2.
        // Without a tween the scale is 1.
        return pop ? std::max(pop->from.x, pop->to.x) : 1.0f;
    };
    // Covers the numbers that the warm-up shows: a time of 3 gives 3, 2 and 1, and no zero.
    for (int count = CeilToInt(warmUpTime); count > 0; --count) {
        txtWarmUpTime->MakeGlyphsAhead(ToText(count), largestScale(*txtWarmUpTime));
    }
    // The call to fight need not be a text.
    if (const Ref<Text> call = imgFight->Get<Text>()) call->MakeGlyphsAhead("", largestScale(*call));
    for (const Ref<BaseCharacter>& fighter : {char0, char1}) {
        if (fighter) fighter->MakeTrueFormTitleAhead();
    }
}

void GameManager::DecodeSoundsAhead() const {
    // This is a copy, so adding the two verdict sounds leaves acTrueForm as it was.
    std::vector<Ref<Sound>> sounds = acTrueForm;
    sounds.insert(sounds.end(), {acVictory, acDefeated});
    for (const Ref<Sound>& sound : sounds) {
        if (sound) AudioDevice::DecodeAhead(sound->File());
    }
}

void GameManager::StartGame() {
    // A set-up that is still waiting must be stopped, or both routines would reach BeginRound and
    // start two warm-ups.
    setUpRoutine.Stop();
    setUpRoutine = Run(_StartGame());
}

Routine GameManager::_StartGame() {
    Log::Info("START GAME ----------------------------------------------------------------------");
    // Runs first because it clears allChars and the pool, which the stages below fill again.
    ResetRound();
    // May turn isTraining on, so it must come before RoundLength is asked.
    ChooseMap();
    ReportScreen();
    CleanScene();
    ChooseHeroes();
    PlaceFighters();
    SpawnFighters();
    PrepareControllers();
    SetStartingHealth();
    // May switch the time limit off, so it must come before the timer text is set.
    PrepareTutorial();
    ShowDebugControls();
    CameraFollow::instance()->ResetView();
    isBothAlive = true;
    InitObjectPool(-1);
    // Their copies are made while the loading bar covers the match, so that a first draw in the fight finds one;
    // those of the round before that this one does not show go.
    Texture::NoteNewScene();
    ReadTeamsPicturesAhead(*this);
    MakeGlyphsAhead();
    DecodeSoundsAhead();
    // isGameStarted is false by now, so this resumes at once without the progress tween. It also
    // sets the time scale back to 1 if the last round ended in slow motion.
    ShowPauseMenu(false);
    ConfigManager::SETTING_Distortion = ConfigManager::SETTING_HD();
    // Comes after the tutorial and the distortion setting, because watch mode overrides both.
    if (IsWatchMode()) StartWatch();
    gameTime = RoundLength(isTraining);
    SetRemainingGameTime(gameTime);
    // The last loser is forgotten only here, so the stages above can still read it.
    setUp.lastGameLoserId.clear();
    setUp.lastGameLoserTeam = -1;

    LogPlayerPosition(char0->Position());
    co_await Wait::Seconds(kLoadingPollSeconds);
    LogPlayerPosition(char0->Position());
    SceneLoadingBar::Show(false);
    while (SceneLoadingBar::isShown) co_await Wait::Seconds(kLoadingPollSeconds);
    BeginRound();
}

void GameManager::ResetRound() {
    allChars.clear();
    SceneLoadingBar::Show(true);
    AdmobManager::instance()->RequestRewardBasedVideo();
    canTimeout = setUp.gameType != GameType::Arena;
    isGameStarted = false;
    hasRoundWinner = false;
    frozenLight->SetActive(false);
    playerMark->SetActive(true);
    ResetHUD();
    // The HUD starts invisible and fades in; the finish callback of this fade turns its touches
    // on.
    cgAllHud->alpha = 0;
    twnAlpha_cgAllHud->PlayForward();
    textTimer->color = kWhite;
    imgFight->SetActive(false);
    // A negative value means not measured yet, so this is done once and kept for later rounds.
    if (maxCharDistance < 0) MeasureMaxCharDistance();
    PoolManager::Clear();

    const Ref<IngameGUIManager> gui = IngameGUIManager::instance();
    gui->btnNextWatch->SetActive(IsWatchMode());
    if (IsWatchMode()) gui->sliderAnalogRightGap->Object()->Parent()->SetActive(false);
}

void GameManager::ChooseMap() {
    if (IsWatchMode()) {
        setUp.mapId = At(ConfigManager::baseMapIds, setUp.currentIntroMapIndex);
        // Steps through the maps and wraps round: with three maps, index 2 is followed by 0.
        setUp.currentIntroMapIndex = (setUp.currentIntroMapIndex + 1) % Count(ConfigManager::baseMapIds);
        Log::Info(Format("currentIntroMapIndex {}", setUp.currentIntroMapIndex));
        // With the old map gone, the check below finds none and loads the new one.
        UnloadMap();
    }
    if (IsDebugUser() && !debugMapId.empty()) {
        setUp.mapId = debugMapId;
        isTraining = true;
    }
    // A map stays from round to round and is loaded only when none is present. With no id in the
    // set-up, a map that is already there is loaded afresh under its own name.
    if (!EnvironmentManager::instance()) {
        LoadMap(setUp.mapId.empty() ? kTrainingMap : setUp.mapId);
    } else if (setUp.mapId.empty()) {
        LoadMap(EnvironmentManager::instance()->Name());
    }
    if (setUp.mapId == kTrainingMap) isTraining = true;
}

void GameManager::UnloadMap() {
    if (EnvironmentManager::instance()) EnvironmentManager::instance()->Object()->DestroyNow();
}

void GameManager::LoadMap(const std::string& mId) {
    // The id is copied before the unload, because mId can come from the name of the map that is
    // about to be destroyed.
    setUp.mapId = mId;
    UnloadMap();
    const Ref<SceneObject> object = Template::Place("Prefabs/Environment/Maps/" + setUp.mapId);
    if (!object) Fail("there is no map \"{}\"", setUp.mapId);
    object->SetActive(true);
    object->SetName(setUp.mapId);

    const EnvironmentManager& map = *EnvironmentManager::instance();
    // The training map has a fixed width, other maps use their own, and one without a positive
    // width gets the default.
    mapWidth = setUp.mapId == kTrainingMap ? kTrainingMapWidth : map.mapWidth > 0 ? map.mapWidth : kDefaultMapWidth;
    // Walls are placed by their centres, hence the added half thickness: a width of 30 and a
    // margin of 2 put them 18 from the map's centre, with the inner faces at 17.
    const float wallX = wallMargin + mapWidth / 2 + kHalfWallThickness;
    map.wallLeft->SetX(map.Position().x - wallX);
    map.wallRight->SetX(map.Position().x + wallX);
}

void GameManager::CleanScene() {
    // There are no fighters before the first round. Later the old ones are only switched off here,
    // not destroyed.
    if (char0) char0->SetActive(false);
    if (char1) char1->SetActive(false);
    for (const Ref<SceneObject>& child : projectileContainer->Children()) child->SetActive(false);
}

// Twice the world position of the far screen corner, which is the full view when the camera looks
// at the origin.
Vec3 GameManager::worldSize() { return 2.0f * Camera::Main()->ScreenToWorld({kScreenWidth, kScreenHeight}); }

void GameManager::PrepareTutorial() {
    // Lessons are not offered on the training map. When one is due it must not be cut short, so
    // the round loses its time limit.
    if (setUp.mapId != kTrainingMap && tutMan->TryShowNextTut()) {
        isTutorial = true;
        tutId = tutMan->currentTutId;
        canTimeout = false;
    }
    // What follows is for a first-time player: the way to the menu and the HUD elements are
    // hidden, and the portal is put in place.
    if (!ConfigManager::DATA_GAMESAVE["isFirstTime"].ToBool() || debugDisableTut) return;
    IngameGUIManager::instance()->btnMainMenu->SetActive(false);
    for (const Ref<SceneObject>& element : hudElements) element->SetActive(false);
    tutMan->hellPortal = PlacePortal(projectileContainer);
    // Fetched only to be switched off at once, so that one is made before the fight.
    PoolManager::GetObject("Prefabs/Characters/Blood1")->SetActive(false);
}

void GameManager::InitTut() {
    // Without a lesson the manager is switched off, so that its state cannot hold the slow motion
    // or block the pause.
    tutMan->SetActive(!tutId.empty());
    if (!tutId.empty()) tutMan->ShowTut(tutId);
}

void GameManager::BeginRound() {
    // The warm-up waits inside its own routine, so everything below is done before the fight
    // starts.
    Run(DelayWarmUp());
    // Only Arena ends the match when the network is lost.
    if (setUp.gameType == GameType::Arena) Run(CheckInternetConnection());
    CalcPR();
    if (isTraining) {
        char0->isTransUnlocked = char1->isTransUnlocked = true;
        debugManager->ShowPlayerPicker();
    }
    RefreshFastRegen();
    RefreshCanDie(false);
    // Looked up again each round, since the map may have been replaced.
    minionSpawners = EnvironmentManager::instance()->Object()->GetAllInChildren<MinionSpawner>();
    for (const Ref<MinionSpawner>& spawner : minionSpawners) spawner->Init();
    EnvironmentManager::instance()->OnGameStart();
}

void GameManager::StartWatch() {
    aiCtrl->ApplyDifLevel(ConfigManager::maxAILevel, true);
    aiCtrl2->ApplyDifLevel(ConfigManager::maxAILevel, true);
    // Goes through the button handlers, so that the flags, the controllers and the button texts
    // stay in step.
    OnAutoClicked(true);
    OnAuto2Clicked(true);
    for (const Ref<SceneObject>& control : {btnAuto, btnAuto2, fpsDisplay}) control->SetActive(false);
    charCtrl->analogContainer->SetActive(false);
    // Undoes what PrepareTutorial may have set, or InitTut would open a lesson after the warm-up.
    isTutorial = false;
    ConfigManager::SETTING_Distortion = true;
    char0->isTransUnlocked = char1->isTransUnlocked = true;
}

void GameManager::NextWatch() {
    if (!IsWatchMode()) return;
    // Clearing the scores first makes StartNextPracticeRound note no loser for the skipped round.
    // The StartGame that it calls then moves on to the next map.
    SetChar0Score(0);
    SetChar1Score(0);
    StartNextPracticeRound();
}
