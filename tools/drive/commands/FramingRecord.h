#pragma once

#include "engine/core/Ref.h"

class FightFraming;

/// Counts the frames in which both fighters are drawn whole on the screen and clear of every shown control and overlay.
/// Each count asks for the framing, as a picture drawn then would.
class FramingRecord {
public:
    void Note();
    /// The share of the noted frames that were framed so; 1 before any.
    double Share() const { return frames == 0 ? 1 : static_cast<double>(framed) / frames; }

private:
    int frames = 0, framed = 0;
    Ref<FightFraming> framing;
};
