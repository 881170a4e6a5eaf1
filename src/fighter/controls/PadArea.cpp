#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "fighter/controls/AnalogControl.h"
#include "fighter/controls/AnalogControlV2Right.h"
#include "fighter/controls/CharController.h"

namespace {

void AddScreenBox(std::vector<Box>& boxes, const SceneObject& control, const Canvas& canvas) {
    const Ref<UiRect> rect = control.Get<UiRect>();
    if (!rect || !control.IsActive()) return;
    const Box world = rect->WorldBox();
    const Vec2 a = canvas.ToScreen(WithZ(world.min)), b = canvas.ToScreen(WithZ(world.max));
    boxes.push_back({glm::min(a, b), glm::max(a, b)});
}

}  // namespace

std::vector<Box> CharController::ScreenBoxes() const {
    std::vector<Box> boxes;
    if (!analogContainer || !analogContainer->IsActive()) return boxes;
    // Asked every frame: the pads all lie in one canvas, found once.
    const Ref<Canvas> canvas = Canvas::Of(*analogContainer);
    if (!canvas) return boxes;
    if (actrlLeft) AddScreenBox(boxes, actrlLeft->RawObject(), *canvas);
    if (actrlRightV2) {
        // The gap setting lifts what is inside a button, not the button itself.
        for (const Ref<SceneObject>& button : actrlRightV2->Object()->Children()) {
            const Ref<SceneObject> lift = button->Find("Lift");
            AddScreenBox(boxes, lift ? *lift : *button, *canvas);
        }
    }
    return boxes;
}
