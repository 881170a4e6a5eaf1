/*
 * Plays a tap, a hold or a swipe with a glove, a ring and a label, by restarting tweens on them.
 * Each gesture first calls Rest, which stops the tweens and resets the parts, then starts only the
 * ones it needs. The side is kept apart from the gesture: ComeFrom turns the object that carries
 * the glove's motion and moves the label, and Rest touches neither. The search for a side that
 * fits tells a swipe by its enabled position tween, so it has to run after the gesture has
 * started.
 */
#include "match/tutorial/HandTarget.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/animation/TweenAlpha.h"
#include "engine/animation/TweenColor.h"
#include "engine/animation/TweenPosition.h"
#include "engine/animation/TweenScale.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiContext.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiRect.h"

REGISTER_BEHAVIOUR(HandTarget);

namespace {
constexpr float kTapSeconds = 0.5f, kPressSeconds = 0.25f, kPressedScale = 0.9f;
constexpr float kHoldPulseSeconds = 0.25f, kHoldLabelAlpha = 0.75f, kHoldLabelSeconds = 0.1f;
constexpr float kRestingTilt = 12;

/// How far the glove is turned from pointing up, counter-clockwise.
float TurnOf(HandSide side) {
    switch (side) {
        case HandSide::Below: return 0;
        case HandSide::Right: return 90;
        case HandSide::Left: return -90;
        case HandSide::Above: return 180;
    }
    return 0;
}

// A box that sticks out loses area in the overlap: 100 by 50 with 10 of its width cut off keeps
// 4500 of 5000 and fails.
bool IsWithinScreen(const SceneObject& object) {
    const Box box = UiQuery::ScreenBox(object);
    return Overlap(box, kWholeScreen).Area() >= box.Area();
}

// Counter-clockwise about the origin: a label at (0, -50) turned by 90 lands at (50, 0), to the
// right like its glove.
Vec2 Turned(Vec2 point, float degrees) {
    const float radians = glm::radians(degrees), cosine = std::cos(radians), sine = std::sin(radians);
    return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

}  // namespace

void HandTarget::Describe(Fields& fields) {
    REQUIRED_FIELDS(redFinger, twnScale_hand, twnRot_hand, twnPos_hand, twnAlpha_hand, cg_hand);
    REQUIRED_FIELDS(twnColor_target, twnScale_target, twnAlpha_text);
}

void HandTarget::ComeFrom(HandSide side) {
    const Ref<UiRect> label = twnAlpha_text->Get<UiRect>();
    // Read once only, as from then on the label's position is a turned one and turns would add up.
    if (!labelBelow) labelBelow = label->AnchoredPosition();
    const float turn = TurnOf(side);
    twnPos_hand->Object()->SetLocalEuler({0, 0, turn});
    label->SetAnchoredPosition(Turned(*labelBelow, turn));
}

void HandTarget::ComeFromWithin(HandSide side) {
    for (const HandSide tried : {side, HandSide::Below, HandSide::Right, HandSide::Left, HandSide::Above}) {
        ComeFrom(tried);
        if (IsOnScreen()) return;
    }
    // No side fits, so the one asked for wins over the last one tried.
    ComeFrom(side);
}

// The glove is judged at rest, or at both ends of its swipe, and not where its gesture has taken it this frame: so it
// keeps one side from the start of a gesture to its end.
bool HandTarget::IsOnScreen() const {
    SceneObject& glove = *twnScale_hand->Object();
    const Vec3 shift = twnPos_hand->Value();
    const Quat tilt = glove.LocalRotation();
    const bool isSwiping = twnPos_hand->IsEnabled();
    glove.SetLocalEuler({0, 0, kRestingTilt});
    bool isWhole = true;
    for (const Vec3& at : isSwiping ? std::vector{twnPos_hand->from, twnPos_hand->to} : std::vector{Vec3(0)}) {
        twnPos_hand->SetValue(at);
        isWhole = isWhole && IsWithinScreen(glove) && IsWithinScreen(*twnAlpha_text->Object());
    }
    // The test moved the live glove, so its shift and tilt go back and a running gesture goes on
    // from where it was.
    twnPos_hand->SetValue(shift);
    glove.SetLocalRotation(tilt);
    return isWhole;
}

// A double tap differs by its label alone; the motion is the same.
void HandTarget::PlayAnimTap(bool isDouble) {
    Rest();
    PulseRing(kTapSeconds);
    FlashLabel(isDouble ? "双击" : "点击", 0, kTapSeconds);
    twnScale_hand->from = Vec3(1);
    twnScale_hand->to = Vec3(kPressedScale);
    twnScale_hand->duration = kPressSeconds;
    twnScale_hand->Restart();
}

void HandTarget::PlayAnimHold() {
    Rest();
    PulseRing(kHoldPulseSeconds);
    FlashLabel("蓄力", kHoldLabelAlpha, kHoldLabelSeconds);
    twnRot_hand->Restart();
    redFinger->SetActive(true);
}

void HandTarget::PlayAnimSwipe(Vec2 from, Vec2 to) {
    Rest();
    twnPos_hand->from = WithZ(from);
    twnPos_hand->to = WithZ(to);
    twnPos_hand->Restart();
    twnAlpha_hand->Restart();
}

void HandTarget::Rest() {
    SetActive(true);
    Object()->SetLocalPosition(Vec3(0));
    // Stopped before the values below are set, or a running tween could write over them.
    for (const Ref<Tween>& tween : Object()->GetAllInChildren<Tween>()) tween->Stop();
    twnColor_target->SetValue(kWhite);
    twnScale_target->SetActive(false);
    twnAlpha_text->Get<Text>()->SetText("");
    redFinger->SetActive(false);
    twnScale_hand->SetValue(Vec3(1));
    twnRot_hand->Object()->SetLocalEuler({0, 0, kRestingTilt});
    twnPos_hand->SetValue(Vec3(0));
    // A swipe stopped midway may have left the glove faded.
    cg_hand->alpha = 1;
}

void HandTarget::PulseRing(float seconds) const {
    twnScale_target->SetActive(true);
    // One duration for both keeps colour and size in step.
    twnColor_target->duration = twnScale_target->duration = seconds;
    twnColor_target->Restart();
    twnScale_target->Restart();
}

void HandTarget::FlashLabel(const std::string& label, float toAlpha, float seconds) const {
    twnAlpha_text->Get<Text>()->SetText(label);
    twnAlpha_text->to = toAlpha;
    twnAlpha_text->duration = seconds;
    twnAlpha_text->Restart();
}
