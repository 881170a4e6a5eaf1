/*
 * Enters running colliders in the list that `Collision` searches and keeps their contact lists in
 * step. Contacts are held by both sides, so forgetting them here also removes this collider from
 * the lists of the others.
 */
#include "engine/collision/Collider.h"

#include "engine/collision/Collision.h"
#include "engine/core/Lists.h"
#include "engine/scene/Fields.h"

void Collider::Describe(Fields& fields) { OPTIONAL_FIELDS(offset_, contactLayers); }

void Collider::OnActivate() { Collision::Running().push_back(this); }

void Collider::OnDeactivate() {
    RemoveFirst(Collision::Running(), this);
    ForgetContacts();
}

void Collider::SetOffset(Vec2 offset) {
    // Setting the same offset keeps the contacts.
    if (std::exchange(offset_, offset) != offset) ForgetContacts();
}

Box Collider::Bounds() const {
    const Shape shape = WorldShape();
    return {shape.core.min - shape.radius, shape.core.max + shape.radius};
}

Vec2 Collider::WorldCentre() const { return Flat(RawObject().ToWorld(WithZ(offset_))); }

void Collider::ForgetContacts() {
    for (const Ref<Collider>& other : std::exchange(touching_, {})) {
        if (other) RemoveFirst(other->touching_, this);
    }
}
