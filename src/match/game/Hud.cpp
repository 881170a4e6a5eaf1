/*
 * Runs the parts of the match screen that answer touches: the click marker, the mark under the
 * controlled fighter, the skill slots, the two auto-play switches and the dimming. TrackPointer
 * and MovePlayerMark are driven by the match's frame update, and the rest by buttons and tween
 * callbacks. TrackPointer and the marker tween's finish callback share isMouseDown, which keeps
 * the click effect repeating while the pointer is held.
 */
#include "engine/Engine.h"
#include "engine/animation/TweenAlpha.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "fighter/BaseCharacter.h"
#include "fighter/controls/AnalogControl.h"
#include "fighter/controls/AnalogControlV2Right.h"
#include "fighter/controls/CharController.h"
#include "match/GameManager.h"
#include "match/camera/CameraFollow.h"
#include "match/hud/CharHud.h"
#include "match/hud/TargetLock.h"
#include "match/tutorial/TutorialManager.h"
#include "skills/ai/AIController.h"

namespace {

constexpr float kPlayerMarkSpeed = 20;
constexpr float kSwitchedOffAlpha = 0.5f;
constexpr std::array kSelectActions{TutorialAction::SelectSkill1, TutorialAction::SelectSkill2,
                                    TutorialAction::SelectSkill3};

}  // namespace

void GameManager::ResetHUD() {
    charHudLeft->ResetAll();
    charHudRight->ResetAll();
    if (targetLock->cgrp->alpha > 0) targetLock->Hide();
    charCtrl->actrlLeft->Refresh();
    charCtrl->actrlRightV2->ResetAll();
}

void GameManager::OnTwnAlpha_cgAllHud_finish() {
    // The fade may also end at zero, and an invisible HUD must not catch touches.
    if (cgAllHud->alpha > 0) cgAllHud->blocksTouches = true;
}

void GameManager::TrackPointer() {
    // The release is handled before the press, so a release and a new press in one frame leave
    // isMouseDown true.
    if (Input::PointerReleased()) isMouseDown = false;
    if (!Input::PointerPressed()) return;
    isMouseDown = true;
    rectClickTarget->SetPosition(WithZ(Input::PointerPosition()));
    PlayClickEffect();
}

void GameManager::PlayClickEffect() {
    for (const Ref<Tween>& tween : rectClickTarget->Object()->GetAll<Tween>()) tween->Restart();
}

void GameManager::OnFinish_twnAlpha_imgClickTarget() {
    if (isMouseDown) PlayClickEffect();
}

void GameManager::MovePlayerMark() {
    if (!charCtrl->targetBC) return;
    // The mark closes a share of the gap each frame: at 60 frames a second, 20 / 60 is a third of
    // what remains. Only x follows the fighter.
    playerMark->SetX(
        Lerp(playerMark->Position().x, charCtrl->targetBC->Position().x, kPlayerMarkSpeed * Time::Delta()));
}

void GameManager::OnClickSkillSlot0() { SelectSkillSlot(0); }

void GameManager::OnClickSkillSlot1() { SelectSkillSlot(1); }

void GameManager::OnClickSkillSlot2() { SelectSkillSlot(2); }

void GameManager::SelectSkillSlot(int slot) {
    // Before the fight starts a slot can be picked with the controls off. Afterwards the controls
    // must be on, so auto-play blocks these buttons.
    if (isGameStarted && !charCtrl->IsEnabled()) return;
    charCtrl->targetBC->SetSelectedSkillSlot(slot);
    TutorialManager::OnFinishAction(At(kSelectActions, slot));
}

void GameManager::OnAutoClicked(bool val) {
    isAuto = val;
    // The controls and aiCtrl2 are switched opposite ways, so that the two do not act together.
    charCtrl->SetEnabled(!val);
    aiCtrl2->SetActive(val);
    btnAutoText->SetAlpha(val ? 1 : kSwitchedOffAlpha);
}

void GameManager::OnAuto2Clicked(bool val) {
    isAuto2 = val;
    aiCtrl->SetActive(val);
    btnAuto2Text->SetAlpha(val ? 1 : kSwitchedOffAlpha);
}

void GameManager::DimScreen(bool isDimmed) {
    // Starting from the current value keeps a fade that is reversed halfway from jumping.
    twnAlpha_Dim->SetStartToCurrentValue();
    twnAlpha_Dim->to = isDimmed ? 1 : 0;
    twnAlpha_Dim->Restart();
}

void GameManager::ZoomTo(Vec3 position, float zoomSize, float dur) {
    CameraFollow::instance()->ZoomTo(position, zoomSize, dur);
}
