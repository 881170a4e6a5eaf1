#include "drive/commands/FramingRecord.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiContext.h"
#include "fighter/BaseCharacter.h"
#include "fighter/controls/CharController.h"
#include "match/GameManager.h"
#include "match/camera/FightFraming.h"

namespace {

Box DrawnFigure(const BaseCharacter& fighter, const Camera& camera) {
    const Box world = FightFraming::DrawnFigure(fighter);
    return {camera.WorldToScreen(world.min), camera.WorldToScreen(world.max)};
}

bool IsFramed(const Box& figure, const std::vector<Box>& controls) {
    const bool isWhole = kWholeScreen.Contains(figure.min) && kWholeScreen.Contains(figure.max);
    return isWhole && std::ranges::none_of(controls, [&](const Box& control) { return control.Intersects(figure); });
}

}  // namespace

void FramingRecord::Note(const GameManager& match) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    if (!framing) framing = World::FindFirst<FightFraming>();
    camera->Reframe();
    const std::vector<Box> controls = framing ? framing->Covered() : match.charCtrl->ScreenBoxes();
    ++frames;
    const bool isFramed = IsFramed(DrawnFigure(*match.char0, *camera), controls) &&
                          IsFramed(DrawnFigure(*match.char1, *camera), controls);
    if (isFramed) ++framed;
}
