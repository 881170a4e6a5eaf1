/*
 * Measures, once per call, whether both fighters' drawn boxes lie wholly on screen and touch none
 * of the covered areas. Both tests use screen coordinates, so the figures are projected through
 * the main camera first.
 */
#include "drive/commands/FramingRecord.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiContext.h"
#include "match/camera/FightFraming.h"

namespace {

Box OnScreen(const Box& world, const Camera& camera) {
    return {camera.WorldToScreen(world.min), camera.WorldToScreen(world.max)};
}

bool IsFramed(const Box& figure, const std::vector<Box>& covered) {
    const bool isWhole = kWholeScreen.Contains(figure.min) && kWholeScreen.Contains(figure.max);
    return isWhole && std::ranges::none_of(covered, [&](const Box& box) { return box.Intersects(figure); });
}

}  // namespace

void FramingRecord::Note() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    // Looked up until one is found, then kept for later calls.
    if (!framing) framing = World::FindFirst<FightFraming>();
    if (!framing) return;
    // Reckoned as for a picture drawn now, which measures the figures and what covers the stage.
    camera->Reframe();
    // Calls that returned above are not counted, so they do not lower the share.
    ++frames;
    const bool isFramed = IsFramed(OnScreen(framing->Drawn(0), *camera), framing->Covered()) &&
                          IsFramed(OnScreen(framing->Drawn(1), *camera), framing->Covered());
    if (isFramed) ++framed;
}
