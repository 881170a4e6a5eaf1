/*
 * Keeps track of the one held button and tells listeners of every change. Presses by finger, by
 * sliding and by key all end in ApplyButtonDown, which releases the old button first, so listeners
 * hear its release before the new press. Releases go through ApplyButtonUp, which also starts the
 * fade of the highlight.
 */
#include "fighter/controls/TouchPad.h"

#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/animation/TweenAlpha.h"
#include "engine/ui/Image.h"

void TouchPad::Describe(Fields& fields) {
    REQUIRED_FIELDS(imgHighlights, twnAlpha_Highlights_g);
    OPTIONAL_FIELDS(cooldowns);
    ACTIONS(OnButtonDown, OnButtonUp, OnButtonEnter, OnButtonExit);
}

void TouchPad::OnButtonDown(int index) {
    if (index < 0) return;
    index = ReportedId(index);
    if (!Input::Touches().empty()) fingerId = Input::Touches().back().finger;
    // Pressing the held button again passes, and reports a release followed by a new press.
    if (buttonDown != kNone && buttonDown != index) return;
    OnFingerPress();
    ApplyButtonDown(index, true);
}

void TouchPad::OnButtonUp(int index) {
    if (index < 0) return;
    fingerId = kNone;
    if (buttonDown != kNone) ApplyButtonUp(buttonDown);
}

void TouchPad::OnButtonEnter(int index) {
    // Entering counts only during a hold, so merely passing over a button presses nothing.
    if (index >= 0 && buttonDown != kNone) ApplyButtonDown(ReportedId(index), false);
}

void TouchPad::OnKeyDown(int index, bool isOrganic) {
    // Besides releasing the held button, this forgets the finger, so currentTouch gives zeros
    // during a key press.
    OnButtonUp(index);
    ApplyButtonDown(ReportedId(index), isOrganic);
}

void TouchPad::ApplyButtonDown(int index, bool isOrganic) {
    if (buttonDown != kNone) ApplyButtonUp(buttonDown);
    buttonDown = index;
    Light(index);
    EventOnButtonDown.Emit(index, isOrganic);
}

void TouchPad::ApplyButtonUp(int index) {
    // Cleared before the signal, so a listener that looks at buttonDown finds nothing held.
    if (index == buttonDown) buttonDown = kNone;
    FlashButton(index, true);
    EventOnButtonUp.Emit(index);
}

void TouchPad::Light(int index) {
    // Stops the fade left by an earlier release before the highlight is set to full.
    FlashButton(index, false);
    At(imgHighlights, index)->SetAlpha(1);
}

void TouchPad::FlashButton(int index, bool isOn) {
    const Ref<TweenAlpha> fade = At(imgHighlights, index)->Get<TweenAlpha>();
    if (isOn) {
        fade->Restart();
    } else {
        fade->Stop();
    }
    if (SwellsWhenPressed(index)) ButtonAt(index)->SetLocalScale(isOn ? Vec3(1) : ConfigManager::btnScaleHit_AP);
}

void TouchPad::FlashButtonG(int index, bool isOn) { At(twnAlpha_Highlights_g, index)->SetActive(isOn); }

Touch TouchPad::currentTouch() const { return fingerId < 0 ? Touch{} : Input::FindTouch(fingerId).value_or(Touch{}); }

Ref<SceneObject> TouchPad::ButtonAt(int index) const { return At(imgHighlights, index)->Object()->Parent(); }

void TouchPad::HideGlows() {
    for (const Ref<Tween>& glow : twnAlpha_Highlights_g) {
        // An id may have no glow.
        if (glow) glow->SetActive(false);
    }
}

void TouchPad::ResetButtons() {
    // The finger's own release will find nothing held, so the listeners must hear of it now.
    OnButtonUp(0);
    HideGlows();
    for (const Ref<Image>& cooldown : cooldowns) cooldown->SetFill(0);
    for (const Ref<Image>& highlight : imgHighlights) highlight->SetAlpha(0);
}
