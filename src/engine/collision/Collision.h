#pragma once

#include <limits>
#include <vector>

#include "engine/collision/Collider.h"

/// What a cast met. Tests false when it met nothing.
struct CastHit {
    Ref<Collider> collider;
    /// On the collider that was met.
    Vec2 point;
    /// How far the cast had travelled; 0 when it began inside.
    float distance = 0;

    explicit operator bool() const { return static_cast<bool>(collider); }
};

/// Questions about the running colliders, as they stand at this moment. Results come nearest first.
class Collision {
public:
    static constexpr float kEndless = std::numeric_limits<float>::infinity();

    static CastHit CastRay(Vec2 origin, Vec2 direction, float distance = kEndless, LayerMask layers = LayerMask::All());
    static std::vector<CastHit> CastRayAll(Vec2 origin, Vec2 direction, float distance = kEndless,
                                           LayerMask layers = LayerMask::All());
    static CastHit CastBox(Vec2 centre, Vec2 size, Vec2 direction, float distance = kEndless,
                           LayerMask layers = LayerMask::All());
    static std::vector<CastHit> CastBoxAll(Vec2 centre, Vec2 size, Vec2 direction, float distance = kEndless,
                                           LayerMask layers = LayerMask::All());
    static std::vector<Ref<Collider>> OverlapCircle(Vec2 centre, float radius, LayerMask layers = LayerMask::All());
    static bool Touch(const Collider& a, const Collider& b);

    /// The frame calls this after each fixed step.
    static void ReportContacts();

private:
    friend class Collider;
    static std::vector<Collider*>& Running();
    static std::vector<Ref<Collider>> Overlap(const Collider::Shape& shape, LayerMask layers);
};
