#pragma once

#include "engine/scene/Behaviour.h"

class Image;

/// A one-way link between two nodes of a planet's map, named by their ids.
class LineNode : public Behaviour {
public:
    static constexpr int kAvailable = 0;
    static constexpr int kOnCurrentPath = 1;
    static constexpr int kCutOff = 2;
    static constexpr int kOnPastRun = 3;

    void Describe(Fields& fields) override;
    /// A value that is no state changes nothing.
    void SetState(int newState);

    int idStart = 0;
    int idEnd = 0;
    int state = kAvailable;
    Ref<Image> image;
};
