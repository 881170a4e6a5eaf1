/*
 * Draws the scene through a second camera into a picture and shows that picture on a tinted,
 * rippling grid. OnStart sets up the camera and the plane, and in each late frame FollowTarget
 * fits the camera to the target before LayOutSurface builds the grid from its view. Without a
 * target camera at the start no plane is made, and the late frames do nothing.
 */
#include "match/maps/scenery/WaterFX.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"

REGISTER_BEHAVIOUR(WaterFX);

namespace {

// Enough rows to bend smoothly: the finer wave has 11 crests, which leaves about four strips to
// each.
constexpr int kStrips = 48;
/// Crests over the surface's depth, and crests that pass in a second at speed 1.
constexpr float kCrests1 = 11, kCrests2 = 4.3f, kCrestRate = 2.5f;

}  // namespace

void WaterFX::Describe(Fields& fields) {
    OPTIONAL_FIELDS(m_targetCamera, m_cullingMask, m_sortingOrderInLayer, m_qualityLevel, m_yPosition, m_zOffset);
    OPTIONAL_FIELDS(m_distorsionAmount, m_perspectiveLink, m_waterSpeed1, m_waterSpeed2, m_transparency, m_waterTint);
    OPTIONAL_FIELDS(m_waterHeight, m_borderIncreaseCoef, m_horizontalFlip, m_verticalFlip);
}

void WaterFX::OnStart() {
    m_cameraComponent = Object()->GetOrAdd<Camera>();
    if (!m_targetCamera) {
        m_cameraComponent->SetEnabled(false);
        Log::Problem("Water effect added but no target camera set.");
        return;
    }
    // A higher level means a coarser picture: 1920 by 1080 at level 2 is drawn at 960 by 540.
    const glm::ivec2 pixels = glm::ivec2(m_targetCamera->ScreenBox().Size()) / static_cast<int>(m_qualityLevel);
    m_cameraComponent->DrawToPicture(pixels.x, pixels.y);
    m_cameraComponent->layers = m_cullingMask;
    m_cameraComponent->background = kClear;

    const Ref<SceneObject> plane = SceneObject::Create("WaterPlane", Object());
    plane->SetLayer(Object()->Layer());
    plane->SetLocalPosition({0, 0, m_zOffset});
    m_screenQuadMesh = plane->Add<Mesh>();
    m_screenQuadMesh->sprite = m_cameraComponent->Picture();
    m_screenQuadMesh->sortOrder = m_sortingOrderInLayer;
}

void WaterFX::OnLateFrame() {
    if (!m_screenQuadMesh || !m_targetCamera) return;
    FollowTarget();
    LayOutSurface();
}

void WaterFX::FollowTarget() {
    const Vec2 target = m_targetCamera->DrawnCentre();
    // A coefficient above 1 makes the grid reach past the target's sides, so that ripples do not
    // bare its edges.
    m_cameraComponent->size = m_targetCamera->DrawnSize() * m_borderIncreaseCoef;
    SetPosition({target.x, m_yPosition, m_targetCamera->Position().z});
}

void WaterFX::LayOutSurface() {
    Mesh& surface = *m_screenQuadMesh;
    const Vec2 half = m_cameraComponent->View().Extents();
    // The foot stays at the bottom of the view and the height sets the top: 1 fills the view, 0.5
    // ends at its middle.
    surface.MakeGrid({-half, {half.x, half.y * (2 * m_waterHeight - 1)}}, 1, kStrips);
    surface.colors.clear();
    for (int i = 0; i < Count(surface.vertices); ++i) {
        Vec2& uv = At(surface.uvs, i);
        // Depth is 0 at the surface and 1 at the foot, and must be read before uv is overwritten.
        // Scaling v by the height shows just the part of the picture that the grid covers.
        const float depth = 1 - uv.y, v = uv.y * m_waterHeight;
        uv = {m_horizontalFlip ? 1 - uv.x : uv.x, m_verticalFlip ? 1 - v : v};
        At(surface.vertices, i).x += RippleAt(depth);
        Color color = m_waterTint;
        // Fades with the square of the depth, so halfway down a quarter of the surface's alpha is
        // left.
        color.a *= m_transparency * (1 - depth) * (1 - depth);
        surface.colors.push_back(color);
    }
}

float WaterFX::RippleAt(float depth) const {
    const auto wave = [&](float crests, float speed) {
        // Time is subtracted, so at a positive speed the crests travel downwards.
        return std::sin(2 * kPi * (depth * crests - Time::Now() * speed * kCrestRate));
    };
    // With the perspective link the surface line stays still and the ripple grows below it, to
    // half strength at depth 0.25.
    const float strength = m_distorsionAmount * (m_perspectiveLink ? std::sqrt(depth) : 1);
    // Halving the sum of the two waves keeps the shift within the strength.
    return strength * (wave(kCrests1, m_waterSpeed1) + wave(kCrests2, m_waterSpeed2)) / 2;
}
