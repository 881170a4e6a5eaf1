#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

class Mesh;

/// Sways some vertices of its object's mesh, in real time. The amplitudes are steps that add up from frame to frame,
/// so a slower wave also swings wider.
class WavePlane : public Behaviour {
public:
    static constexpr float kRestAmplitude = 0.001f;

    std::vector<int> moveVertices;
    /// A sideways amplitude above the resting one settles down to it.
    float waveSpeed = 1, waveAmplitudeX = kRestAmplitude, waveAmplitudeY = 0;
    /// The phase.
    float randomize = 0;

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<Mesh> mesh;
};
