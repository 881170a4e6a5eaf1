/*
 * Folds its settings into the inherited context: opacities multiply, so 0.5 inside 0.5 shows at
 * 0.25, and a nested group cannot switch a cleared flag back on.
 */
#include "engine/ui/UiGroup.h"

#include "engine/scene/Fields.h"
#include "engine/ui/UiContext.h"

REGISTER_BEHAVIOUR(UiGroup);

void UiGroup::Describe(Fields& fields) { OPTIONAL_FIELDS(alpha, interactable, blocksTouches); }

void UiGroup::Affect(UiContext& context) const {
    context.style.opacity *= Clamp01(alpha);
    context.interactable &= interactable;
    context.blocksTouches &= blocksTouches;
}
