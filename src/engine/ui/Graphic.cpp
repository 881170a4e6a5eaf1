/*
 * Asks for a new layout around a graphic each time it becomes active.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Layout.h"

void Graphic::Describe(Fields& fields) {
    OPTIONAL_FIELDS(color, touch, grey, backdrop);
    ACTIONS(SetAlpha);
}

void Graphic::OnActivate() { Layout::Invalidate(RawObject()); }
