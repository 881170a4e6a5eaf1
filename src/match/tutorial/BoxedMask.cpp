#include "match/tutorial/BoxedMask.h"

#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/animation/TweenAlpha.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "match/camera/CameraFollow.h"
#include "match/tutorial/TutorialManager.h"
#include "menus/tutorial/TutorialManagerGUI.h"

REGISTER_BEHAVIOUR(BoxedMask);

namespace {

/// The window arrives before it has closed in.
constexpr float kMoveSpeedFactor = 2;

Vec3 SeenByFightCamera(Vec3 point) {
    return CameraFollow::instance() ? WithZ(CameraFollow::instance()->cam->WorldToScreen(point)) : point;
}

}  // namespace

Ref<BoxedMask> BoxedMask::instance() {
    return TutorialManager::instance() ? TutorialManager::instance()->focusBox
                                       : TutorialManagerGUI::instance()->focusBox;
}

void BoxedMask::Describe(Fields& fields) {
    REQUIRED_FIELDS(bgDim, twnAlpha, target, hand, left, right, top, bottom);
    OPTIONAL_FIELDS(tweenSpeed);
    ACTIONS(OnFinishClose);
}

void BoxedMask::SetDim(float amount) const {
    for (const Ref<Image>& panel : bgDim) panel->SetAlpha(amount < 0 ? defaultDim : amount);
}

void BoxedMask::FocusOn(Vec3 pos, Vec2 size, bool fromStart, bool trackWorldPos, Vec3 shift) {
    offset = shift;
    trackWorldPosition = trackWorldPos;
    targetWorldPos = pos;
    if (trackWorldPos) pos = SeenByFightCamera(pos);
    if (fromStart && (pos != lastFocusedPos || size != targetSize)) target->SetSize(Get<UiRect>()->Size());
    lastFocusedPos = pos;
    targetSize = size;
    PointHand(HandSide::Below);
    UpdatePos();
    Show();
}

void BoxedMask::FocusOn(Ref<SceneObject> trans, Vec2 size, bool fromStart, Vec3 shift) {
    targetTrans = trans;
    FocusOn(trans->Position(), size, fromStart, true, shift);
}

void BoxedMask::PointHand(HandSide side, Ref<SceneObject> at, Vec3 shift) {
    handAt = std::move(at);
    handShift = shift;
    handShare.reset();
    handSide = side;
}

void BoxedMask::PointHand(HandSide side, Ref<SceneObject> at, Vec2 share) {
    PointHand(side, std::move(at));
    handShare = share;
}

void BoxedMask::Show() {
    SetActive(true);
    twnAlpha->PlayForward();
}

void BoxedMask::Hide() {
    twnAlpha->PlayReverse();
    offset = Vec3(0);
    targetTrans = nullptr;
}

void BoxedMask::OnFinishClose() {
    if (twnAlpha->Value() <= 0) SetActive(false);
}

void BoxedMask::OnFrame() {
    // A followed control that has left the screen, with the form it sits on, leaves the window pointing at nothing:
    // the window and its hand wait unseen until the control is back, as they do under a popup.
    const bool isTargetShown = !IsTargetAway() && !isAside;
    for (const Ref<SceneObject>& child : Object()->Children()) {
        if (child->IsActiveSelf() != isTargetShown) child->SetActive(isTargetShown);
    }
    if (targetTrans) targetWorldPos = targetTrans->Position();
    const float step = Time::Delta() * tweenSpeed;
    target->SetSize(Lerp(target->Size(), targetSize, step));
    const Vec3 goal = targetPos(), keptGoal = KeptOnScreen(goal);
    target->Object()->SetPosition(Lerp(target->Position(), keptGoal, step * kMoveSpeedFactor));
    // Where the screen's edge holds the window back, the hand still points at the target itself.
    const Vec3 touched = handAt ? WithZ(Flat(handAt->Position()), goal.z) : target->Position() + goal - keptGoal;
    hand->Object()->SetPosition(touched + HandShift());
    hand->Get<HandTarget>()->ComeFromWithin(handSide);
    UpdatePos();
}

Vec3 BoxedMask::HandShift() const {
    const Ref<UiRect> rect = handAt && handShare ? handAt->Get<UiRect>() : nullptr;
    if (!rect) return handShift * ConfigManager::sreenRate();
    return Vec3((*handShare - rect->Pivot()) * rect->Size() * Flat(handAt->WorldScale()), 0);
}

Vec3 BoxedMask::targetPos() const {
    Vec3 point = trackWorldPosition ? SeenByFightCamera(targetWorldPos) : lastFocusedPos;
    point.z = Position().z;
    return point + offset * ConfigManager::sreenRate();
}

// A target at the edge of the screen would leave part of its frame off it; the window stays whole instead, and
// still holds the target, which lies within half the window of its middle.
Vec3 BoxedMask::KeptOnScreen(Vec3 point) const {
    const Vec3 now = target->Position();
    target->Object()->SetPosition(point);
    const Vec2 reach = glm::max((Get<UiRect>()->Size() - targetSize) / 2.0f, Vec2(0));
    target->SetAnchoredPosition(glm::clamp(target->AnchoredPosition(), -reach, reach));
    const Vec3 kept = target->Position();
    target->Object()->SetPosition(now);
    return kept;
}

void BoxedMask::UpdatePos() const {
    const Vec2 margin = (Get<UiRect>()->Size() - target->Size()) / 2.0f;
    const Vec2 centre = target->AnchoredPosition();
    top->SetHeight(std::max(margin.y - centre.y, 0.0f));
    bottom->SetHeight(std::max(margin.y + centre.y, 0.0f));
    for (const auto& [panel, width] : {std::pair{left, margin.x + centre.x}, {right, margin.x - centre.x}}) {
        panel->SetSize({std::max(width, 0.0f), target->Height()});
        panel->SetAnchoredPosition({panel->AnchoredPosition().x, centre.y});
    }
}
