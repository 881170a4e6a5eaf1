#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Signal.h"

/// Two dragons that coil about a line as they fly along it, and meet at its end.
class KameDragon : public Behaviour {
public:
    /// Both hang from `model`, which turns.
    std::vector<Ref<SceneObject>> dragons;
    Ref<SceneObject> model;
    float moveSpeed = 1;
    /// Degrees a second.
    float rorateSpeed = 1;
    /// This near the target they close in.
    float shrinkDistance = 1;
    Vec3 startPos{0}, targetPos{0};
    bool isMoving = false;
    Signal<> onArrived;

    void StartMoving(Vec3 direction);

    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    void Part(float distance);
};
