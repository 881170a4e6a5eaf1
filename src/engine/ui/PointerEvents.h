/*
 * Turns each press and drag callback into a signal without arguments. Every override goes through
 * `Raise`, which stores the event before it emits, so a listener that calls `Last` sees the event
 * being told. Wheel turns and first touches keep the defaults of `DragHandler`, so a turn is left
 * for an ancestor to use.
 */
#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiBehaviour.h"

/// The pointer handlers as signals, for templates and listeners. `Last` tells a listener about the finger.
class PointerEvents final : public UiBehaviour, public PressHandler, public DragHandler {
public:
    void Describe(Fields& fields) override;
    const PointerEvent& Last() const { return last_; }

    void OnPointerDown(const PointerEvent& event) override { Raise(onDown, event); }
    void OnPointerUp(const PointerEvent& event) override { Raise(onUp, event); }
    void OnPointerClick(const PointerEvent& event) override { Raise(onClick, event); }
    void OnPointerEnter(const PointerEvent& event) override { Raise(onEnter, event); }
    void OnPointerExit(const PointerEvent& event) override { Raise(onExit, event); }
    bool WantsDrag(Vec2 travel) const override;
    void OnBeginDrag(const PointerEvent& event) override { Raise(onBeginDrag, event); }
    void OnDrag(const PointerEvent& event) override { Raise(onDrag, event); }
    void OnEndDrag(const PointerEvent& event) override { Raise(onEndDrag, event); }

    Signal<> onDown, onUp, onClick, onEnter, onExit, onBeginDrag, onDrag, onEndDrag;

private:
    void Raise(const Signal<>& signal, const PointerEvent& event);

    // Stays as it was between events, so it is current only inside a listener.
    PointerEvent last_;
};
