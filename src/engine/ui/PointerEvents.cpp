/*
 * Passes pointer calls on to signals, keeping each event for listeners to read.
 */
#include "engine/ui/PointerEvents.h"

#include "engine/scene/Fields.h"

REGISTER_BEHAVIOUR(PointerEvents);

void PointerEvents::Describe(Fields& fields) {
    OPTIONAL_FIELDS(onDown, onUp, onClick, onEnter, onExit, onBeginDrag, onDrag, onEndDrag);
}

// Without a drag listener it declines, so an ancestor can take the drag.
bool PointerEvents::WantsDrag(Vec2) const {
    return onBeginDrag.IsConnected() || onDrag.IsConnected() || onEndDrag.IsConnected();
}

void PointerEvents::Raise(const Signal<>& signal, const PointerEvent& event) {
    last_ = event;
    signal.Emit();
}
