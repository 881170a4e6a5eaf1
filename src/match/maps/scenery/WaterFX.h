#pragma once

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Layers.h"

class Camera;
class Mesh;

/// By how much the mirror picture's resolution is divided.
enum class QualityLevel { E_MAX = 1, E_BEST = 2, E_MEDIUM = 4, E_LOW = 8 };
ENUM_NAMES(QualityLevel, E_MAX, E_BEST, E_MEDIUM, E_LOW);

/// A rippling mirror image of what another camera sees, below a water line. A camera on this object takes the
/// picture, and the child "WaterPlane" shows it on strips that two waves shift against each other.
class WaterFX : public Behaviour {
public:
    Ref<Camera> m_targetCamera;
    /// Must leave out this object's own layer.
    LayerMask m_cullingMask = LayerMask::All();
    int m_sortingOrderInLayer = 0;
    QualityLevel m_qualityLevel = QualityLevel::E_BEST;
    /// The world height of the water line, and the surface's depth from the target camera.
    float m_yPosition = 0, m_zOffset = 0;
    /// The greatest sideways shift, in world units.
    float m_distorsionAmount = 0.1f;
    /// The ripples grow from nothing at the water line.
    bool m_perspectiveLink = false;
    float m_waterSpeed1 = 0.4f, m_waterSpeed2 = 0.2f;
    /// The opacity at the water line; the image fades with depth.
    float m_transparency = 1;
    Color m_waterTint;
    /// The share of the picture, from the bottom, that shows.
    float m_waterHeight = 0.5f;
    /// The picture takes in this much more than the target's view, so that ripples bare no edge.
    float m_borderIncreaseCoef = 1.2f;
    bool m_horizontalFlip = false, m_verticalFlip = true;

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnLateFrame() override;

private:
    void FollowTarget();
    void LayOutSurface();
    /// The sideways shift at a depth of 0 to 1.
    float RippleAt(float depth) const;

    Ref<Camera> m_cameraComponent;
    Ref<Mesh> m_screenQuadMesh;
};
