/*
 * Computes each value as slope * shape + base; an empty rule leaves its value alone. A width rule
 * of [100, 600] gives about 700 on a 16:9 screen, where the shape is about 1.
 */
#include "arena/cards/ShapeFit.h"

#include "data/helpers/SceneHelpers.h"
#include "engine/Engine.h"
#include "engine/ui/UiRect.h"

REGISTER_BEHAVIOUR(ShapeFit);

void ShapeFit::Describe(Fields& fields) { OPTIONAL_FIELDS(x, width, range); }

void ShapeFit::OnActivate() {
    const float shape = std::clamp(kShape, range.x, range.y);
    if (!width.empty()) Get<UiRect>()->SetWidth(At(width, 0) * shape + At(width, 1));
    if (!x.empty()) SetLocalX(Object(), At(x, 0) * shape + At(x, 1));
}
