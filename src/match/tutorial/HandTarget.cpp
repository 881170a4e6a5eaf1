#include "match/tutorial/HandTarget.h"

#include "engine/Engine.h"
#include "engine/animation/TweenAlpha.h"
#include "engine/animation/TweenColor.h"
#include "engine/animation/TweenPosition.h"
#include "engine/animation/TweenScale.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"

REGISTER_BEHAVIOUR(HandTarget);

namespace {
constexpr float kTapSeconds = 0.5f, kPressSeconds = 0.25f, kPressedScale = 0.9f;
constexpr float kHoldPulseSeconds = 0.25f, kHoldLabelAlpha = 0.75f, kHoldLabelSeconds = 0.1f;
constexpr float kRestingTilt = 12;
}  // namespace

void HandTarget::Describe(Fields& fields) {
    REQUIRED_FIELDS(redFinger, twnScale_hand, twnRot_hand, twnPos_hand, twnAlpha_hand, cg_hand);
    REQUIRED_FIELDS(twnColor_target, twnScale_target, twnAlpha_text);
}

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
    for (const Ref<Tween>& tween : Object()->GetAllInChildren<Tween>()) tween->Stop();
    twnColor_target->SetValue(kWhite);
    twnScale_target->SetActive(false);
    twnAlpha_text->Get<Text>()->SetText("");
    redFinger->SetActive(false);
    twnScale_hand->SetValue(Vec3(1));
    twnRot_hand->Object()->SetLocalEuler({0, 0, kRestingTilt});
    twnPos_hand->SetValue(Vec3(0));
    cg_hand->alpha = 1;
}

void HandTarget::PulseRing(float seconds) const {
    twnScale_target->SetActive(true);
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
