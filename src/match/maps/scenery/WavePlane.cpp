/*
 * Adds the same sine-driven offset to the chosen vertices each frame, after easing a raised
 * sideways amplitude back toward rest.
 */
#include "match/maps/scenery/WavePlane.h"

#include "engine/Engine.h"
#include "engine/render/Mesh.h"

REGISTER_BEHAVIOUR(WavePlane);

namespace {

constexpr float kSettleRate = 2;

}  // namespace

void WavePlane::Describe(Fields& fields) {
    OPTIONAL_FIELDS(moveVertices, waveSpeed, waveAmplitudeX, waveAmplitudeY, randomize);
}

void WavePlane::OnStart() { mesh = Get<Mesh>(); }

void WavePlane::OnFrame() {
    if (waveAmplitudeX > kRestAmplitude) {
        // At 60 frames a second the factor is 2/60, so each frame closes about a thirtieth of the
        // gap.
        waveAmplitudeX = Lerp(waveAmplitudeX, kRestAmplitude, kSettleRate * Time::RealDelta());
    }
    const float xMove = std::sin(Time::RealNow() * waveSpeed + randomize);
    for (const int index : moveVertices) At(mesh->vertices, index) += Vec3(waveAmplitudeX, waveAmplitudeY, 0) * xMove;
}
