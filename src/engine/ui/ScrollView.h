#pragma once

#include <optional>

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiBehaviour.h"

/// Moves its content by drag, wheel and inertia inside the viewport: the content's nearest rectangle above.
/// The viewport clips. Content smaller than the viewport rests where its pivot says.
class ScrollView final : public UiBehaviour, public DragHandler {
public:
    void Describe(Fields& fields) override;
    void OnAssembled() override;
    void OnLateFrame() override;
    void OnDeactivate() override;
    bool WantsDrag(Vec2 travel) const override;
    void OnTouched() override { velocity = Vec2(0); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnWheel(float notches) override;

    Ref<UiRect> Content() const { return content_; }
    Ref<UiRect> Viewport() const;
    /// 0 shows the content's left or bottom end, 1 its right or top end. Setting lays out first, and stops the motion.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetNormalizedOn(int axis, float position);
    void ScrollToTop() { SetNormalizedOn(kAxisY, 1); }
    /// The share of the content that the viewport shows, at most 1.
    float VisibleShare(int axis) const;

    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    /// Lets a drag pull past the ends and spring back.
    bool elastic = true;
    /// Canvas units for one notch of the wheel; 0 leaves the wheel to others.
    float wheelStep = 120;
    /// Canvas units a second.
    Vec2 velocity{0};
    /// Raised once in each frame in which the normalised position changed.
    Signal<> onScrolled;

private:
    /// The content's lowest and highest resting positions in its parent's space.
    Box Range() const;
    Vec2 ContentPosition() const;
    void MoveContent(Vec2 position);
    bool Scrolls(int axis) const { return axis == kAxisX ? horizontal : vertical; }
    void Coast(float seconds);

    Ref<UiRect> content_;
    std::optional<int> finger_;
    Vec2 grabPoint_{0};
    Vec2 grabbedPosition_{0};
    Vec2 lastPosition_{0};
    Vec2 lastNormalized_{-1};
};
