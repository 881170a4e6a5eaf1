/*
 * Holds a child's layout settings and asks for layout when it becomes active.
 */
#include "engine/ui/LayoutHint.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Layout.h"

REGISTER_BEHAVIOUR(LayoutHint);

void LayoutHint::Describe(Fields& fields) { OPTIONAL_FIELDS(ignore, flex); }

void LayoutHint::OnActivate() { Layout::Invalidate(RawObject()); }
