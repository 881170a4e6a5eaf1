/*
 * On activation, walks the target's tree alongside this object's own, using the path of names from
 * the root to find the matching object. Missing children are moved over with everything below
 * them.
 */
#include "data/scene/MoveDiffer.h"

#include "engine/Engine.h"

REGISTER_BEHAVIOUR(MoveDiffer);

void MoveDiffer::Describe(Fields& fields) { OPTIONAL_FIELDS(target); }

void MoveDiffer::OnActivate() {
    if (target) MoveMissingChildren(target, "");
}

void MoveDiffer::MoveMissingChildren(const Ref<SceneObject>& source, const std::string& currentPath) {
    Log::Info("WORKING ON: " + currentPath);
    const Ref<SceneObject> own = currentPath.empty() ? Object() : Object()->Find(currentPath);
    for (const Ref<SceneObject>& child : source->Children()) {
        if (!own->Find(child->Name())) child->SetParent(own);
    }
    // Asks for the children again after the moves: those still here have a namesake in the own
    // tree, so the longer path can be found there.
    for (const Ref<SceneObject>& child : source->Children()) {
        if (child->ChildCount() == 0) continue;
        MoveMissingChildren(child, currentPath.empty() ? child->Name() : currentPath + "/" + child->Name());
    }
}
