/*
 * Narrows the clip of a subtree to this rectangle less its insets, in screen space, so nested
 * clips intersect.
 */
#include "engine/ui/Clip.h"

#include "engine/scene/Fields.h"
#include "engine/ui/UiContext.h"

REGISTER_BEHAVIOUR(Clip);

void Clip::Describe(Fields& fields) { OPTIONAL_FIELDS(inset); }

void Clip::Affect(UiContext& context) const {
    const Box window = TransformBox(context.toScreen * RawObject().WorldMatrix(), inset.Shrink(Rect()->LocalBox()));
    context.clip = Overlap(context.clip, window);
}
