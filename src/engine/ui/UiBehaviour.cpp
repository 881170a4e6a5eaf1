/*
 * Finds or adds the object's rectangle on first use, then remembers it.
 */
#include "engine/ui/UiBehaviour.h"

void UiBehaviour::OnAssembled() { Rect(); }

Ref<UiRect> UiBehaviour::Rect() const {
    if (!rect_) rect_ = RawObject().GetOrAdd<UiRect>();
    return rect_;
}
