/*
 * Answers casts and overlap queries and reports new contacts by walking the whole list of running
 * colliders, with no spatial index. Casts all go through `CastBoxAll`, a ray being a box of no
 * size, and overlaps use the same rounded boxes. `ReportContacts` compares the pairs that overlap
 * now with the contacts of the step before and announces only those that are new.
 */
#include "engine/collision/Collision.h"

#include "engine/core/Lists.h"
#include "engine/scene/World.h"

namespace {

using Shape = Collider::Shape;
constexpr float kMiss = Collision::kEndless;

Box Grown(const Box& box, Vec2 margin) { return {box.min - margin, box.max + margin}; }

bool Overlaps(const Shape& a, const Shape& b) {
    // The gap is zero on an axis where the cores overlap. Cores 1 apart with radii of 0.5 each
    // just touch, and that counts.
    const Vec2 gap = glm::max(glm::max(a.core.min - b.core.max, b.core.min - a.core.max), Vec2(0));
    const float reach = a.radius + b.radius;
    return Dot(gap, gap) <= reach * reach;
}

Vec2 ClosestPoint(const Shape& shape, Vec2 point) {
    const Vec2 onCore = shape.core.ClosestPoint(point);
    // A point inside the shape comes back unchanged.
    return onCore + ClampLength(point - onCore, shape.radius);
}

// Narrows the stretch of the ray that lies within the box on both axes. From (-2, 0) heading (1,
// 0), a box from -1 to 1 on both axes is entered at 1 and left at 3.
float RayToBox(Vec2 origin, Vec2 direction, const Box& box) {
    // Starting at 0 makes a ray from inside hit at once and one already past the box miss.
    float enter = 0;
    float leave = kMiss;
    for (int axis = 0; axis < 2; ++axis) {
        // A ray that does not move along this axis would divide by zero, so it only has to start
        // within the range.
        if (direction[axis] == 0) {
            if (origin[axis] < box.min[axis] || origin[axis] > box.max[axis]) return kMiss;
            continue;
        }
        const float toMin = (box.min[axis] - origin[axis]) / direction[axis];
        const float toMax = (box.max[axis] - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(toMin, toMax));
        leave = std::min(leave, std::max(toMin, toMax));
    }
    return enter <= leave ? enter : kMiss;
}

// `direction` must have length 1. With the centre 5 straight ahead and radius 1, `outside` is 24,
// the discriminant 1 and the hit at 4.
float RayToCircle(Vec2 origin, Vec2 direction, Vec2 centre, float radius) {
    const Vec2 toCentre = centre - origin;
    const float outside = Dot(toCentre, toCentre) - radius * radius;
    if (outside <= 0) return 0;
    const float along = Dot(toCentre, direction);
    const float discriminant = along * along - outside;
    return along > 0 && discriminant >= 0 ? along - std::sqrt(discriminant) : kMiss;
}

/// A rounded box is two crossed boxes and four corner circles.
float RayToShape(Vec2 origin, Vec2 direction, const Shape& shape) {
    const auto& [core, radius] = shape;
    if (radius <= 0) return RayToBox(origin, direction, core);
    float nearest = std::min(RayToBox(origin, direction, Grown(core, {radius, 0})),
                             RayToBox(origin, direction, Grown(core, {0, radius})));
    for (const Vec2& corner : {core.min, core.max, Vec2(core.min.x, core.max.y), Vec2(core.max.x, core.min.y)}) {
        nearest = std::min(nearest, RayToCircle(origin, direction, corner, radius));
    }
    return nearest;
}

CastHit First(const std::vector<CastHit>& hits) { return hits.empty() ? CastHit() : hits.front(); }

bool Accepts(const Collider& collider, const Collider& other) {
    return collider.contactLayers.Has(other.RawObject().Layer());
}

void Announce(const Ref<Collider>& to, const Ref<Collider>& other) {
    if (!to) return;
    for (const Ref<Behaviour>& behaviour : to->Object()->GetAll<Behaviour>()) {
        // A call may end the other collider or a later behaviour, so both are checked each time
        // round.
        if (behaviour && behaviour->IsActive() && other) World::Call(*behaviour, [&] { behaviour->OnContact(other); });
    }
}

void FindContacts() { Collision::ReportContacts(); }

}  // namespace

FRAME_SYSTEM(Contacts, FindContacts);

// The list holds bare pointers; colliders enter on activation and must leave on deactivation.
std::vector<Collider*>& Collision::Running() {
    static std::vector<Collider*> running;
    return running;
}

CastHit Collision::CastRay(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
    return First(CastRayAll(origin, direction, distance, layers));
}

std::vector<CastHit> Collision::CastRayAll(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
    return CastBoxAll(origin, Vec2(0), direction, distance, layers);
}

CastHit Collision::CastBox(Vec2 centre, Vec2 size, Vec2 direction, float distance, LayerMask layers) {
    return First(CastBoxAll(centre, size, direction, distance, layers));
}

std::vector<CastHit> Collision::CastBoxAll(Vec2 centre, Vec2 size, Vec2 direction, float distance, LayerMask layers) {
    // Unit length makes the results true distances.
    direction = Normalized(direction);
    std::vector<CastHit> hits;
    for (Collider* collider : Running()) {
        if (!layers.Has(collider->RawObject().Layer())) continue;
        // Sweeping a box is casting its centre at the shape grown by half the box.
        const Shape shape = collider->WorldShape();
        const float travelled = RayToShape(centre, direction, {Grown(shape.core, glm::abs(size) * 0.5f), shape.radius});
        // An endless cast has infinite distance, which a miss would pass, so misses are dropped by
        // their own test.
        if (travelled == kMiss || !(travelled <= distance)) continue;
        // The hit point lies on the real shape, not the grown one.
        hits.push_back({collider, ClosestPoint(shape, centre + direction * travelled), travelled});
    }
    std::ranges::stable_sort(hits, {}, &CastHit::distance);
    return hits;
}

std::vector<Ref<Collider>> Collision::OverlapCircle(Vec2 centre, float radius, LayerMask layers) {
    return Overlap({{centre, centre}, radius}, layers);
}

std::vector<Ref<Collider>> Collision::Overlap(const Shape& shape, LayerMask layers) {
    std::vector<Ref<Collider>> found;
    for (Collider* collider : Running()) {
        if (layers.Has(collider->RawObject().Layer()) && Overlaps(shape, collider->WorldShape()))
            found.emplace_back(collider);
    }
    const Vec2 centre = shape.core.Centre();
    std::ranges::stable_sort(found, {}, [centre](const Ref<Collider>& collider) {
        return Distance(centre, ClosestPoint(collider->WorldShape(), centre));
    });
    return found;
}

bool Collision::Touch(const Collider& a, const Collider& b) { return Overlaps(a.WorldShape(), b.WorldShape()); }

void Collision::ReportContacts() {
    const std::vector<Collider*>& colliders = Running();
    std::vector<Shape> shapes;
    std::vector<std::vector<Ref<Collider>>> before;
    for (Collider* collider : colliders) {
        shapes.push_back(collider->WorldShape());
        // Each list is emptied here and rebuilt below, so a pair that parted is new when it meets
        // again.
        before.push_back(std::exchange(collider->touching_, {}));
    }

    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> entered;
    for (size_t i = 0; i < colliders.size(); ++i) {
        for (size_t k = i + 1; k < colliders.size(); ++k) {
            Collider& a = *colliders[i];
            Collider& b = *colliders[k];
            if (!Overlaps(shapes[i], shapes[k]) || &a.RawObject() == &b.RawObject()) continue;
            if (!Accepts(a, b) || !Accepts(b, a)) continue;
            a.touching_.emplace_back(&b);
            b.touching_.emplace_back(&a);
            // Both sides hold the contact, so one side's old list is enough.
            if (!Contains(before[i], &b)) entered.emplace_back(&a, &b);
        }
    }

    // Calls wait until the pairs are complete, as a callback may start or stop colliders and so
    // change the list walked above.
    for (const auto& [a, b] : entered) {
        // An earlier contact of this step may have ended either of them.
        if (!a || !b || !a->IsRunning() || !b->IsRunning()) continue;
        Announce(a, b);
        Announce(b, a);
    }
}
