#pragma once

#include "engine/scene/Behaviour.h"

class Camera;

/// Keeps the camera of its own object at the zoom of another.
class CopyCam : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    Ref<Camera> target;
};
