/*
 * Flies a turning pair of dragons toward targetPos and signals when the flight is over.
 * StartMoving sets the heading and spreads the pair, and OnFrame then moves, turns and finally
 * closes them in. The target is read anew each frame, so the caller may shift it in flight.
 */
#include "skills/ultimates/KameDragon.h"

#include "engine/Engine.h"
#include "match/camera/CameraFollow.h"

REGISTER_BEHAVIOUR(KameDragon);

namespace {

/// Lays the model's vertical axis, about which it turns, along the flight.
constexpr Vec3 kModelEuler{0, -90, -90};
constexpr float kArrivalDistance = 0.01f;
constexpr float kFarthestFromCamera = 20;

}  // namespace

void KameDragon::Describe(Fields& fields) {
    REQUIRED_FIELDS(dragons, model);
    OPTIONAL_FIELDS(moveSpeed, rorateSpeed, shrinkDistance, onArrived);
}

void KameDragon::StartMoving(Vec3 direction) {
    startPos = Position();
    Object()->SetRotation(LookRotation(direction));
    model->SetLocalEuler(kModelEuler);
    Part(1);
    isMoving = true;
}

void KameDragon::Part(float distance) {
    At(dragons, 0)->SetLocalPosition({0, 0, -distance});
    At(dragons, 1)->SetLocalPosition({0, 0, distance});
}

void KameDragon::OnFrame() {
    if (!isMoving) return;
    const float dt = Time::Delta();
    SetPosition(WithZ(MoveTowards(Flat(Position()), Flat(targetPos), moveSpeed * dt), Position().z));
    model->SetLocalRotation(model->LocalRotation() * AngleAxis(rorateSpeed * dt, -kUp));
    const float left = Distance(Flat(Position()), Flat(targetPos));
    // With a shrinkDistance of 2 and 0.5 left, each dragon is 0.25 from the axis.
    if (left < shrinkDistance) Part(left / shrinkDistance);
    // Getting too far from the camera also counts as arriving, so onArrived is emitted in either
    // case.
    if (left >= kArrivalDistance && Distance(Position(), CameraFollow::instance()->Position()) <= kFarthestFromCamera)
        return;
    isMoving = false;
    onArrived.Emit();
}
