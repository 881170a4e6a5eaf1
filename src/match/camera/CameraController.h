#pragma once

#include "engine/scene/Behaviour.h"

/// For looking over a map: W, A, S and D move the camera of its object, and I and O zoom it in and out.
class CameraController : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    float m_cameraSpeed = 2;
    float m_zoomSpeed = 5;
};
