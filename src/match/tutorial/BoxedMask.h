#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "match/tutorial/HandTarget.h"

class Image;
class TweenAlpha;
class UiRect;

/// Dims the screen but for a window, which glides to whatever a tutorial wants looked at. Positions are world
/// positions of the mask's canvas, and sizes are in canvas units. `Tutorial/FocusMask` is its template.
class BoxedMask : public Behaviour {
public:
    static constexpr float defaultDim = 0.25f;

    /// The in-match tutorial's mask while there is one, else the menu tutorial's.
    static Ref<BoxedMask> instance();

    /// A negative amount is the default.
    void SetDim(float amount) const;
    /// `fromStart` closes in from the whole screen, unless the target is the last one again. With `trackWorldPos`,
    /// `pos` is a point of the stage.
    void FocusOn(Vec3 pos, Vec2 size, bool fromStart = true, bool trackWorldPos = false, Vec3 shift = Vec3(0));
    /// Follows the object until the mask is hidden.
    void FocusOn(Ref<SceneObject> trans, Vec2 size, bool fromStart = true, Vec3 shift = Vec3(0));
    /// Until the next focus, the hand touches `at` (none is the window's target) moved by `shift`, in the units of
    /// the focus offset; its glove comes from `side`, or from another side where that one would leave the screen.
    void PointHand(HandSide side, Ref<SceneObject> at = nullptr, Vec3 shift = Vec3(0));
    /// Until the next focus, the hand touches the control `at` at `share` of its rectangle, wherever the control
    /// moves or grows meanwhile, as a popup does while it pops in.
    void PointHand(HandSide side, Ref<SceneObject> at, Vec2 share);
    void Show();
    void Hide();
    void OnFinishClose();
    /// The window and its hand wait unseen, and take no touch, while something is shown over the step.
    void StepAside(bool aside) { isAside = aside; }
    /// The control that the window follows has left the screen, with the form that it sits on.
    bool IsTargetAway() const { return targetTrans && !targetTrans->IsActive(); }

    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    Vec3 targetPos() const;
    /// From the control's pivot to the point that the hand touches, in world units.
    Vec3 HandShift() const;
    Vec3 KeptOnScreen(Vec3 point) const;
    void UpdatePos() const;

    std::vector<Ref<Image>> bgDim;
    Ref<TweenAlpha> twnAlpha;
    /// The window, the hand in it, and the dim panels around it.
    Ref<UiRect> target, hand, left, right, top, bottom;
    float tweenSpeed = 10;

    Ref<SceneObject> targetTrans;
    Vec3 targetWorldPos{0}, lastFocusedPos{0};
    Vec2 targetSize{0};
    /// In units of a screen 720 high.
    Vec3 offset{0};
    bool trackWorldPosition = false;
    Ref<SceneObject> handAt;
    Vec3 handShift{0};
    std::optional<Vec2> handShare;
    HandSide handSide = HandSide::Below;
    bool isAside = false;
};
