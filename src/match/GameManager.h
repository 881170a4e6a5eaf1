#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/BaseGameObject.h"
#include "data/GameType.h"
#include "engine/core/Color.h"
#include "engine/core/Countdown.h"
#include "engine/core/Json.h"
#include "match/MatchSetUp.h"

class AIController;
class AIDebugger;
class BaseCharacter;
class BombTarget;
class CharController;
class CharHud;
class DialogBox;
class HeroStats;
class Image;
class IngameDebugManager;
class MinionSpawner;
class Particles;
class PointerEvents;
class PopUpReviveAP;
class PowerMult;
class ProgressBar;
class ScoreBoard;
class Sound;
class SoundSource;
class TargetLock;
class Text;
class TutorialManager;
class Tween;
class TweenAlpha;
class TweenScale;
class UiGroup;
class UiRect;

/// The one controller of the match scene. The menus describe a match in one value, hand it over and load the scene;
/// the match takes that value as its own, sets up round after round, decides the match, books the results and leads
/// back to the menus.
///
/// Team 0 is the player's side (`char0`, the left HUD panel) and team 1 the enemy's.
/// Each section below has a source file of its name in game/.
class GameManager : public BaseGameObject {
public:
    using HeroStatsList = MatchSetUp::HeroStatsList;
    using Team = std::vector<Ref<BaseCharacter>>;

    // ---- What the menus hand over ----

    /// The set-up that the menus give the match that is made next, as they load its scene; that match takes it.
    static inline std::optional<MatchSetUp> handedOver;
    /// The set-up of the running match; the defaults while none runs.
    static const MatchSetUp& SetUp();
    /// This match's own copy of what was handed over. The match fills in what was left to it (the heroes, the map,
    /// the arena enemy's level) and keeps in it what runs on from round to round; nothing outside the match writes it.
    MatchSetUp setUp;

    // ---- The stage ----

    /// The world y of the three height levels.
    static constexpr float height0 = -1.2f, height1 = 0.8f, height2 = 2.8f;
    static constexpr std::array<float, 3> heights{height0, height1, height2};
    static constexpr float startCharDistance = 5, wallMargin = 0.3f;
    static constexpr float minCamSize = 2.29f, medCamSize = 3, maxCamSize = 3.6f;
    static constexpr float charDistanceThreshold = 7, minCamHeight = -0.3f, maxCamHeight = 1.95f;
    /// The widest gap between the fighters; worked out at the first set-up.
    static inline float maxCharDistance = -1;
    static inline float mapWidth = 30, mapHeight = 10;
    /// The world y at which a tap's height level changes from 0 to 1, and from 1 to 2.
    static constexpr float oriHitZoneLevel0 = -0.2f, oriHitZoneLevel1 = 1.8f;
    static inline float hitZoneLevel0 = oriHitZoneLevel0, hitZoneLevel1 = oriHitZoneLevel1;

    // ---- Lifecycle ----

    static Ref<GameManager> instance() { return instance_; }
    static inline Ref<GameManager> instance_;
    /// From the end of the warm-up until the next set-up.
    static inline bool isGameStarted = false;
    static inline bool isTutorial = false;
    static inline std::string tutId;
    /// The scene was opened before the data were loaded, so there is no first-launch tutorial.
    static inline bool debugDisableTut = false;
    /// Of the enemy fighter that last loaded its stats.
    static inline int aiPowerRating = -1;
    /// News for the menus, which clear them.
    static inline bool justDisconnected = false, justDefeatedSystemBoss1st = false, showSalePopUp = false;
    /// No mode that a screen starts is played online.
    static constexpr bool isMultiplayer = false, isEngineMP = false;

    Ref<BaseCharacter> char0, char1;
    /// Every fighter that is in play, map hazards included.
    Team allChars;
    /// The training map, or a debug one: nothing is booked and rounds repeat.
    bool isTraining = false;
    /// The galaxy team was healed, so leaving the scene must not write the fighter's health back.
    bool isTeamHealthReset = false;
    /// Counts the decided rounds; from the second on, each side keeps its emblem.
    int gameNumber = -1;
    std::string emblemId0, emblemId1;
    /// Written when a hit kills.
    float lastHitDamage = 0, totalLastHitDamage = 0;
    float matchStartTime = 0;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnDeactivate() override;
    bool ProcessKey(Key key) override;
    /// Forgets the scores and rewards of the match before.
    void NewGame();
    void AddChar(Ref<BaseCharacter> chr);
    void RemoveChar(Ref<BaseCharacter> chr);
    /// Each widens the tap band of the level that the player has just chosen.
    static void EnlargeZone0();
    static void EnlargeZone1();
    static void EnlargeZone2();
    static bool IsWatchMode() { return SetUp().currentIntroMapIndex >= 0; }

    // ---- SetUp, Contestants and SkillPools ----

    /// The power rating of the enemy's side and of the player's; a team's is the mean of its members'.
    float enPR = 1, myPR = 1;
    /// The share of its health that the player's fighter carries into the next versus bout.
    float versusHealthPerc = 1;
    std::vector<Ref<MinionSpawner>> minionSpawners;

    /// Sets up a round, and begins its warm-up once the loading bar has gone.
    void StartGame();
    void CleanScene();
    void LoadMap(const std::string& mId);
    /// Twice the world point of the screen's upper right corner.
    static Vec3 worldSize();
    void CalcPR();
    void InitTut();
    /// Lets the computer play both sides of the running match.
    void StartWatch();
    void NextWatch();
    /// Makes this fighter the enemy's active one. Without stats it gets those of an ordinary enemy.
    void SetChar1(Ref<BaseCharacter> targetChar, std::shared_ptr<HeroStats> stats);
    void ForceSpawnChar1(const std::string& heroId, std::shared_ptr<HeroStats> stats);
    /// Fills the pool with the skills of a side's active fighter; of both sides when `teamId` is negative.
    void InitObjectPool(int teamId);
    void InitSonicBlastPrefab(Ref<BaseCharacter> bc);
    /// Has the device copy, coarsely, every picture that the tree's renderers can show, before they are drawn: at
    /// that scale of each picture's own size, kept standing at it if so asked (`Texture::Ahead`).
    static void ReadPicturesAhead(const SceneObject& tree, float scale, bool isStanding = false);
    /// At the scale of the match's coarse copies.
    static void ReadPicturesAhead(const SceneObject& tree);

    // ---- Rounds ----

    /// The length of the round in seconds; -1 when it has no limit.
    static inline float gameTime = 120;
    static constexpr int winScore = 1;
    static constexpr float gameEndDelay = 2.5f, warmUpTime = 3, delayTimeStartGame = 1;
    /// How many real seconds an arena player may leave the app.
    static constexpr float maxDisconnectDur = 10;

    /// Both active fighters live and the round is not decided.
    bool isBothAlive = false;
    bool canTimeout = true;
    Countdown currentGameEndDelay;
    /// Real seconds until slow motion begins to wear off.
    float slomoDur = -1;

    void OnFrame() override;
    void OnFocus(bool hasFocus) override;
    int char0Score() const { return _char0Score; }
    int char1Score() const { return _char1Score; }
    void SetChar0Score(int value);
    void SetChar1Score(int value);
    float remainingGameTime() const { return _remainingGameTime; }
    /// Also writes the timer.
    void SetRemainingGameTime(float value);
    void PlaySlowMotionEffect(float timeScale, float duration);
    /// Decides the round for this fighter, or for nobody. Once a round has a winner, it stays so.
    void SetWin(Ref<BaseCharacter> bc);
    bool IsRoundDecided() const { return hasRoundWinner; }
    void HandleTimeOut();
    /// Ends a running arena round as a loss and leaves the match.
    void SetDisconnected();
    void OnWarmUpComplete();
    /// The count or the call to fight is on screen.
    bool IsWarmUpShown() const;
    /// Takes the call to fight off the screen once the round that it calls has begun; a count still running goes on.
    void ClearCallToFight();

    // ---- TagTeam ----

    Team tagTeam0Chars, tagTeam1Chars;
    int selectedTeam0Index = 0, selectedTeam1Index = 0;
    /// The members on each side's two bench slots, lowest first. In a team of two the second slot names nobody.
    std::array<int, 2> team0switchIndexes{}, team1switchIndexes{};
    /// Seconds until the side may choose to switch again.
    float curSwitchDelay1 = 0;
    float curSwitchDelay0() const { return _curSwitchDelay0; }
    void SetCurSwitchDelay0(float value);

    /// Each tells whether the member came in. Only a death forces a switch.
    bool TagTeam0Switch(int index, bool forced);
    bool TagTeam1Switch(int index, bool forced);
    void OnClickSwitch(int index);
    void RefreshTagTeam0Index();
    void RefreshTagTeam1Index();
    int GetTeam0Alives() const;
    int GetTeam1Alives() const;
    /// The first bench slot that holds a living member, or -1.
    int GetTeam0FirstAvailSwitch() const;
    int GetTeam1FirstAvailSwitch() const;
    static bool PlayerTagTeamHas(const std::string& hId);
    /// A side's whole team, or its one fighter.
    Team Side(int team) const;

    // ---- FloatingEffects and Combo ----

    static constexpr float globalEffectOffsetY = 0;
    static constexpr int hitsPerComboLevel = 10, maxComboLevel = 2;
    /// How long a hit keeps the combo going: one of melee, and any other by its hit type.
    static constexpr float meleeComboTime = 0.5f;
    static constexpr std::array<float, 3> rangedComboTime{1, 1.75f, 2.5f};
    int comboHitCount = 0, maxCombo = 0;
    Countdown comboTime;

    /// Each takes a world point.
    void ShowFrozenEffectAt(Vec3 pos);
    void ShowFearEffectAt(Vec3 pos);
    void ShowCritEffectAt(Vec3 pos);
    void ShowMissEffectAt(Vec3 pos);
    /// A hit on the player's own side (`isTaken`) is drawn in the colours of damage taken, so that the two sides'
    /// numbers read apart.
    void ShowDmgNumEffectAt(Vec3 pos, float dmg, bool isBlocked, bool isMelee, bool isTaken = false);
    void ShowHealingEffectAt(Vec3 pos, int hp);
    void ShowManaBurnEffectAt(Vec3 pos, int mp);
    void ShowBacktrackEffectAt(Vec3 pos);
    /// A clear colour, or a size that is not above 0, means the default.
    void ShowMessageEffectAt(Vec3 pos, const std::string& message, Color color, int size, Color outlineColor,
                             float outlineSize);
    void AddCombo(bool isMelee, int type);
    void ShowCombo(int count);
    float comboLevel() const;
    float comboBonusRate() const { return comboLevel(); }

    // ---- Pause and Hud ----

    /// The ids by which a tutorial names `hudElements`.
    static constexpr std::array<std::string_view, 7> hudElementIds{"joystick", "melee", "skill0", "skill1",
                                                                   "skill2",   "ulti",  "shield"};
    bool isPaused = false;
    /// The computer plays the player's side, and the enemy's.
    bool isAuto = false, isAuto2 = true;

    void OnPauseClicked();
    void ShowPauseMenu(bool isShown);
    /// An arena match never stops. Any other resumes through a countdown.
    void Pause(bool paused);
    void ResumeGame();
    void ActualResumeGame();
    void StartResuming();
    void OnFinishResume();
    void OnFinishHideResume();
    void OnChange_SettingBackground(bool val);
    void OnChange_SettingForeground(bool val);
    void OnChange_SettingGrass(bool val);
    void OnChange_SettingLeaf(bool val);
    void OnChange_SettingDistortion(bool val);
    void OnChange_SettingLightshaft(bool val);
    void OnChange_SettingLockfps(bool val);

    void ResetHUD();
    void OnTwnAlpha_cgAllHud_finish();
    void PlayClickEffect();
    void OnFinish_twnAlpha_imgClickTarget();
    void OnClickSkillSlot0();
    void OnClickSkillSlot1();
    void OnClickSkillSlot2();
    void OnAutoClicked(bool val);
    void OnAuto2Clicked(bool val);
    void DimScreen(bool isDimmed);
    void ZoomTo(Vec3 position, float zoomSize, float dur);

    // ---- Results, with the steps of a booking in results/ ----

    /// The player's hits, and after the booking the score of the match.
    float score = 0;
    /// The winning team, or -1.
    int gameWinner = -1;
    float expMult = 1;
    float rewardGold = 0, rewardRep = 0, rewardExp = 0;
    int rewardFragDestiny = 0, rewardGlory = 0, emblemDupGold = 0;
    /// Item id to amount, as the scoreboard lists them.
    Json rewardItems;
    bool isDroppingEmblem = false;
    bool isFirstTimeWinSystemBoss = false, isFirstTimeWinThisNode = false;
    bool isPlanetConquered = false, isSystemConquered = false, isAllBossesKilled = false;

    /// Books a decided match as one write of the save and shows the scoreboard, or else starts the next round.
    void ValidateScore();
    /// Tires the galaxy hero who won, and rests the others.
    void SaveStamina() const;
    void SaveHealthArena(bool saveGame) const;
    /// Tells the league: 1 is a win and -1 a loss.
    void ReportArenaResult(int result) const;
    bool GetChanceDropEmblem() const;
    /// The gold that beating the galaxy opponent is worth before any bonus.
    static float GalaxyGoldBase();
    /// The share of health that the galaxy hero keeps for the next fight: none after a revival.
    float GalaxyHealthLeft() const;

    // ---- AfterMatch ----

    /// A tutorial ran in this match, so no advert follows it.
    bool isOnTutorialStage = false;
    bool watchedVideoReward = false;

    static bool admobEnabled();
    /// The opponents of a new versus run.
    static std::vector<std::string> InitVersusHeroIds();
    /// Goes on to the next bout of a versus run.
    void OnClickContinue();
    /// Leaves the match or, without `quit`, plays it again.
    void CloseScoreBoard(bool quit);
    void onShowIntersFinish();

    // ---- DebugTools ----

    /// The match stands still, and each touch replays the scoreboard.
    bool isDebug = false;
    /// Overrides the computer's level from 0 on.
    int debugSelectedAILevel = -1;
    bool isQueuedForDebugChange = false, isDebugCanDie = false, isFastRegen = false, isSloMoRecoverPrevented = false;
    int EnvStatus = 2;

    /// In the development environment, or with a debug login.
    static bool IsDebugUser();
    void OnDebugToggle();
    void OnDebugClicked();
    void OnEnvClicked();
    void DebugToggleCharacters();
    void ToggleEnemy();
    void ShowHUD(bool isShown);
    void ToggleHUD();
    void ToggleBlueScreen();
    void DebugSlowMo();
    void OnDebugSelectMap(int index);
    void OnDebugSelectAI(int index);
    void OnDebugSelectHero(int index);
    void OnDebugSelectEnemy(int index);
    void OnDebugUnlockAll();
    void OnClickDebugToggleCanDie(bool isOn);
    void OnClickDebugToggleRegen(bool isOn);
    void RefreshCanDie(bool ignoreTraining);
    void RefreshFastRegen();

    // ---- Wiring: what the scene provides ----

    Ref<CharController> charCtrl;
    /// The enemy's controller, and the one that can play the player's side.
    Ref<AIController> aiCtrl, aiCtrl2;
    Ref<TutorialManager> tutMan;
    Ref<DialogBox> dialogBox;
    Ref<CharHud> charHudLeft, charHudRight;
    Ref<ScoreBoard> scoreBoard;
    Ref<PopUpReviveAP> popUpRevive;
    Ref<IngameDebugManager> debugManager;
    Ref<AIDebugger> aiDebugger;
    Ref<TargetLock> targetLock;
    Ref<PowerMult> uiPowerMult;
    Ref<BombTarget> objBombTarget0, objBombTarget1;
    Ref<TweenAlpha> twnAlpha_landingPlayer, twnAlpha_landingBoss;

    /// The parents of the fighters, of pooled skills and effects, of markers in the world and of numbers on screen.
    Ref<SceneObject> stageContainer, projectileContainer, critContainer, floatingTextContainer;
    Ref<UiRect> uiRoot;
    Ref<UiGroup> cgAllHud;
    std::vector<Ref<SceneObject>> hudElements;
    Ref<Text> txtCombo;
    Ref<TweenScale> twnScale_combo;
    Ref<TweenAlpha> twnAlpha_combo;
    Ref<SceneObject> btnDebugMenu, frozenLight, water2d, objWarningPIP, camPIP;
    Ref<Particles> effectRevive;

    Ref<SoundSource> asBgm;
    std::vector<Ref<Sound>> acGetHitLight, acGetHitHeavy, acDie, acGetHitLight_girl, acGetHitHeavy_girl, acDie_girl;
    std::vector<Ref<Sound>> acMiniShieldHit, acTeleport, acTrueForm, acRevive;
    std::vector<Ref<Sound>> acGroundHit, acFreeze, acSwitch, acHeal, acDash;
    Color colorDamageFull, colorDamageBlock, colorDebuffBar, colorFearBar, colorEnvBuff, colorEnvDebuff;
    /// Damage numbers over the player's own side.
    Color colorDamageTaken, colorDamageTakenBlock;

private:
    /// One of the player's bench buttons.
    struct BenchButton {
        Ref<PointerEvents> press;
        Ref<Image> avatar;
        Ref<ProgressBar> progSwitchDelay, progHP, progUlti;
        Ref<Tween> twnAlphaUlti;

        void Describe(Fields& fields);
    };

    void FitToScreen();
    void PrepareBench();
    void ShowBenchButtons();
    void WriteBackHealth();
    bool ProcessDebugKey(Key key);
    void ProcessBackKey();

    Routine _StartGame();
    void ResetRound();
    /// Glyphs are made, and their page's rows sent, on the frame that first shows them. The count and the call pop in
    /// from larger, at a new size nearly every frame; the fighters' true forms show their titles on the frame of the
    /// change. All of these are made while the loading bar covers the match.
    void MakeGlyphsAhead() const;
    /// A short sound is decoded on its first start, 3 to 7 ms of that frame: those of a true form and of the verdict
    /// are decoded while the loading bar covers the match.
    void DecodeSoundsAhead() const;
    void ChooseMap();
    void ChooseHeroes();
    void PlaceFighters();
    void FillBench(int team);
    void SpawnFighters();
    void PrepareControllers();
    void SetStartingHealth();
    void PrepareTutorial();
    void BeginRound();
    static void UnloadMap();
    /// Ties a fighter to its side's layer, HUD panel and markers.
    void JoinSide(const Ref<BaseCharacter>& fighter, int team);
    /// The same for the side's active fighter, which also takes those over.
    void LeadSide(const Ref<BaseCharacter>& fighter, int team);
    static std::shared_ptr<HeroStats> MakeEnemyStats(const std::string& heroId);

    Routine DelayWarmUp();
    Routine DelayWarmUpFinish();
    Routine CheckInternetConnection();
    void RunWarmUpCount();
    void ShowWarmUpCount(int count);
    void RecoverFromSlowMotion();
    void RunRoundTimer();
    void AwardRound(const Ref<BaseCharacter>& winner);
    void EndGame();
    void ClaimEnemyEmblem();

    bool CanSwitch(int team, int index, bool forced) const;
    void SwapFighters(int team, const Ref<BaseCharacter>& incoming);
    void RefreshBenchButton(int slot);
    void RunSwitchDelays();
    void CoolBenchedSkills();

    void TrackPointer();
    void MovePlayerMark();
    void SelectSkillSlot(int slot);

    void StartNextPracticeRound();
    Routine DelayValidateScore();
    Routine DelayClickContinue();
    Routine ActualCloseScoreBoard();
    void ChooseNextVersusOpponent();
    void RunAdvertGate();

    /// Queues the change, which closing the pause menu applies.
    void PickHero(HeroStats& stats, const std::string& heroId);
    bool CanUsePickers() const { return isTraining || IsDebugUser(); }
    void ShowDebugControls();
    Routine DebugChange();
    Routine TestSB(float delay);

    int _char0Score = 0, _char1Score = 0;
    Countdown _remainingGameTime, currentWarmUpTime, currentDelayTimeStartGame;
    float _curSwitchDelay0 = 0;
    /// The real time at which an arena player left the app, or -1.
    float disconnectedTime = -1;
    bool hasRoundWinner = false, isMouseDown = false, closeScoreBoardQuit = false;
    RoutineHandle setUpRoutine;

    Ref<SceneObject> canvasGUI, playerMark, warmUpContainer, imgFight;
    std::vector<Ref<UiRect>> canvasContainers;
    Ref<UiRect> rectClickTarget;
    std::array<BenchButton, 2> benchButtons;
    Ref<Text> textTimer, txtWarmUpTime;
    /// The three tweens of the time-out text.
    std::vector<Ref<Tween>> twnTight;
    Ref<Tween> twnAlpha_cgAllHud, twnProgResumeGame, twnWU_resume;
    Ref<TweenAlpha> twnAlpha_resume, twnAlpha_Dim;
    std::vector<Ref<Sound>> bgms_normal, bgms_boss, acWarmUps;
    Ref<Sound> acVictory, acDefeated;

    Ref<SceneObject> btnAuto, btnAuto2, debugContainer, objBlueScreen, fpsDisplay, testManager;
    Ref<Text> btnAutoText, btnAuto2Text, btnDebugText, txtBtnEnv;
    /// Forced on a debug user when set.
    std::string debugMapId, debugEnemyId;
    bool isTestIphoneX = false;
};
