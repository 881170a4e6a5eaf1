/*
 * Turns held keys into a pan and a zoom each frame, scaled by frame time so that speed does not
 * depend on frame rate.
 */
#include "match/camera/CameraController.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

REGISTER_BEHAVIOUR(CameraController);

namespace {

constexpr Box kRange{{-15, -1}, {15, 4}};

/// 1 while the first key is held, else -1 while the second is.
float Axis(Key first, Key second) { return Input::KeyHeld(first) ? 1.0f : Input::KeyHeld(second) ? -1.0f : 0.0f; }

}  // namespace

void CameraController::Describe(Fields& fields) { OPTIONAL_FIELDS(m_cameraSpeed, m_zoomSpeed); }

void CameraController::OnFrame() {
    const Vec2 step = Vec2(-Axis(Key::A, Key::D), Axis(Key::W, Key::S)) * (m_cameraSpeed * Time::Delta());
    // Clamps x to -15..15 and y to -1..4: from x 14.99, a step of 0.04 ends at 15.
    SetPosition(WithZ(kRange.ClosestPoint(Flat(Position()) + step), Position().z));
    Get<Camera>()->size -= Axis(Key::I, Key::O) * m_zoomSpeed * Time::Delta();
}
