#pragma once

#include "engine/scene/Behaviour.h"

/// Keeps flat art in the plane of the screen under a parent that is aimed by yaw and pitch: its x axis follows the
/// parent's forward axis, mirrored when that points left so that the art is never upside down.
class Heading : public Behaviour {
public:
    /// Off, the art stands upright whatever the parent does.
    bool turns = true;
    /// Follows the way that it moves instead, for art that is carried along a curve.
    bool byMotion = false;
    /// Its z in the world.
    float depth = -2;

    void Describe(Fields& fields) override;
    void OnActivate() override;
    void OnLateFrame() override;

private:
    Vec2 Direction();

    Vec2 lastPlace_{0}, lastMotion_{0};
    bool hasPlace_ = false;
};
