/*
 * Keeps the map's scale, the scroll area and the zoom bar in step with one zoom value. That value
 * changes in the map's PitchZoom or through the zoom buttons by way of MoveZoom; OnFrame sees that
 * it differs from oldZoomVal and calls ApplyZoom. AttachZoom has to run for each map shown, as it
 * picks the PitchZoom that the rest works on.
 */
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "galaxy/FormLanding.h"
#include "galaxy/PitchZoom.h"
#include "galaxy/PlanetMap.h"

namespace {
/// A zoom button that is held for less than this steps once; held longer it sweeps the range in a second.
constexpr float kTapSeconds = 0.25f;
constexpr float kTapStep = 0.2f;
constexpr float kBarHeight = 486;
}  // namespace

void FormLanding::AttachZoom() {
    currentPZ = Map()->Get<PitchZoom>();
    // Maps are shown again, so without this the handler would be connected once more on each
    // opening.
    currentPZ->onZoomStart.Disconnect(this);
    currentPZ->onZoomStart.Connect(this, [this] { scrollView->horizontal = scrollView->vertical = false; });
    ApplyZoom();
}

void FormLanding::ZoomStartTrigger(bool isPlus) {
    countFrameZoom = 0;
    isZoomPlus = isPlus;
    isZoom = true;
}

void FormLanding::ZoomEndTrigger(bool isPlus) {
    isZoomPlus = isPlus;
    isZoom = false;
}

void FormLanding::OnFrame() {
    if (!currentPZ) return;
    // Scrolling, switched off when a zoom starts, returns with the next single-finger press.
    if (Input::PointerPressed() && Count(Input::Touches()) == 1) scrollView->horizontal = scrollView->vertical = true;

    if (isZoom) ++countFrameZoom;
    const bool isLongPress = static_cast<float>(countFrameZoom) * Time::Delta() > kTapSeconds;
    if (isZoom && isLongPress) MoveZoom(Time::Delta());
    // Taking the count also resets it, so a tap steps once and a long press adds no step on
    // release.
    if (!isZoom && std::exchange(countFrameZoom, 0) > 0 && !isLongPress) MoveZoom(kTapStep);
    if (currentPZ->value != oldZoomVal) ApplyZoom();
}

void FormLanding::MoveZoom(float shareOfRange) const {
    PitchZoom& zoom = *currentPZ;
    const float step = (zoom.maxValue - zoom.minValue) * (isZoomPlus ? shareOfRange : -shareOfRange);
    // The target moves along, so that it does not keep an older value. With a range of 1 to 3, a
    // tap moves the zoom by 0.4.
    zoom.targetValue = zoom.value = Clamp(zoom.value + step, zoom.minValue, zoom.maxValue);
}

void FormLanding::ApplyZoom() {
    const PitchZoom& zoom = *currentPZ;
    oldZoomVal = zoom.value;
    // A map that just fits the view has no scroll position to keep.
    const bool canScroll = scrollView->VisibleShare(kAxisX) < 1;
    // Read before the content is resized below, so that the same spot can be restored afterwards.
    const Vec2 scrolled = canScroll ? scrollView->NormalizedPosition() : Vec2(0.5f);
    scrollView->Content()->SetSize(Map()->Get<UiRect>()->Size() * zoom.value);
    Map()->Object()->SetLocalScale(Vec3(zoom.value));
    scrollView->SetNormalizedPosition(scrolled);

    // Empty at the smallest zoom, 243 halfway and 486 at the largest.
    const float height = kBarHeight * (zoom.value - zoom.minValue) / (zoom.maxValue - zoom.minValue);
    zoomCore->SetHeight(height);
    zoomArrow->SetAnchoredPosition({0, height});
}
