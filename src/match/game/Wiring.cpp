/*
 * Registers GameManager and lists, by name, the members and methods it exposes to the engine's
 * description system. BenchButton describes its own parts, and GameManager then lists the buttons
 * as one of its fields. The lists must be kept in step with the class: a member that is renamed
 * has to be renamed here too.
 */
#include "engine/Engine.h"
#include "engine/animation/TweenAlpha.h"
#include "engine/audio/SoundSource.h"
#include "engine/particles/Particles.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "fighter/controls/CharController.h"
#include "match/GameManager.h"
#include "match/debug/IngameDebugManager.h"
#include "match/hud/CharHud.h"
#include "match/hud/PowerMult.h"
#include "match/hud/TargetLock.h"
#include "match/results/PopUpReviveAP.h"
#include "match/results/ScoreBoard.h"
#include "match/tutorial/DialogBox.h"
#include "match/tutorial/TutorialManager.h"
#include "menus/ProgressBar.h"
#include "skills/BombTarget.h"
#include "skills/ai/AIController.h"
#include "skills/ai/AIDebugger.h"

REGISTER_BEHAVIOUR(GameManager);

// The bench code uses these parts without testing them for null, so a button needs all six, even
// when its slot stays hidden.
void GameManager::BenchButton::Describe(Fields& fields) {
    REQUIRED_FIELDS(press, avatar, progSwitchDelay, progHP, progUlti, twnAlphaUlti);
}

void GameManager::Describe(Fields& fields) {
    // Other classes reach some of these through the match instance and use them directly, as
    // PowerMult does with targetLock.
    REQUIRED_FIELDS(charCtrl, aiCtrl, aiCtrl2, tutMan, dialogBox, charHudLeft, charHudRight, scoreBoard, popUpRevive,
                    targetLock, uiPowerMult, objBombTarget0, objBombTarget1, twnAlpha_landingPlayer,
                    twnAlpha_landingBoss);
    // projectileContainer is the parent given to pooled effect copies, so it must be there before
    // InitObjectPool runs.
    REQUIRED_FIELDS(stageContainer, projectileContainer, critContainer, floatingTextContainer, playerMark, effectRevive,
                    frozenLight);
    // Listed as optional, so code that uses one of these has to allow for its absence.
    OPTIONAL_FIELDS(water2d, objWarningPIP, camPIP);
    // benchButtons needs an entry for both bench slots, since PrepareBench goes through slots 0
    // and 1 whatever the size of the team.
    REQUIRED_FIELDS(uiRoot, canvasGUI, canvasContainers, cgAllHud, twnAlpha_cgAllHud, hudElements, textTimer, txtCombo,
                    benchButtons, rectClickTarget, warmUpContainer, txtWarmUpTime, imgFight, twnTight);
    REQUIRED_FIELDS(twnProgResumeGame, twnWU_resume, twnAlpha_resume, twnAlpha_Dim);
    REQUIRED_FIELDS(asBgm, bgms_normal, bgms_boss, acWarmUps, acVictory, acDefeated, acMiniShieldHit, acTeleport,
                    acTrueForm, acRevive);
    REQUIRED_FIELDS(acGroundHit, acFreeze, acSwitch, acHeal, acDash);
    REQUIRED_FIELDS(acGetHitLight, acGetHitHeavy, acDie, acGetHitLight_girl, acGetHitHeavy_girl, acDie_girl);
    REQUIRED_FIELDS(colorDamageFull, colorDamageBlock, colorDebuffBar, colorFearBar, colorEnvBuff, colorEnvDebuff);
    REQUIRED_FIELDS(colorDamageTaken, colorDamageTakenBlock);
    REQUIRED_FIELDS(debugManager, aiDebugger, debugContainer, btnDebugMenu, btnAuto, btnAuto2, btnAutoText,
                    btnAuto2Text, btnDebugText, txtBtnEnv, objBlueScreen, fpsDisplay, testManager);
    OPTIONAL_FIELDS(isDebug, debugMapId, debugEnemyId, isTestIphoneX);

    // Actions are listed as methods, apart from the fields. OnClickSwitch is not among them
    // because PrepareBench connects it in code, with the slot bound to it.
    ACTIONS(OnPauseClicked, ActualResumeGame, StartResuming, OnFinishResume, OnFinishHideResume, OnWarmUpComplete,
            OnTwnAlpha_cgAllHud_finish, OnFinish_twnAlpha_imgClickTarget, DimScreen, ZoomTo, onShowIntersFinish);
    ACTIONS(OnClickSkillSlot0, OnClickSkillSlot1, OnClickSkillSlot2, OnAutoClicked, OnAuto2Clicked);
    ACTIONS(OnChange_SettingBackground, OnChange_SettingForeground, OnChange_SettingGrass, OnChange_SettingLeaf,
            OnChange_SettingDistortion, OnChange_SettingLightshaft, OnChange_SettingLockfps);
    ACTIONS(OnDebugToggle, OnDebugClicked, OnEnvClicked, DebugToggleCharacters, ToggleEnemy, ShowHUD, ToggleHUD,
            ToggleBlueScreen, DebugSlowMo, OnDebugUnlockAll, OnClickDebugToggleCanDie, OnClickDebugToggleRegen);
    ACTIONS(OnDebugSelectMap, OnDebugSelectAI, OnDebugSelectHero, OnDebugSelectEnemy, HandleTimeOut);
}
