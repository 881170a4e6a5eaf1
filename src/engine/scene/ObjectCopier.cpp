/*
 * Duplicates a tree of scene objects together with their behaviours. The first pass builds the new
 * tree in staging and notes which copy belongs to which original; the second copies the described
 * fields, using those notes to redirect references. After that the tree joins its parent, its
 * behaviours hear that they are assembled, and it may become active.
 */
#include "engine/scene/Fields.h"
#include "engine/scene/Stage.h"

/// Copies a tree in two passes, so that a field can refer to any object of the copy.
class ObjectCopier {
public:
    Ref<SceneObject> Copy(const SceneObject& original, const Ref<SceneObject>& parent) {
        // Built apart from `parent`, so that copying an object to a place beneath itself does not
        // walk into its own copy.
        const Ref<SceneObject> copy = CopyTree(original, nullptr);
        for (const auto& [from, to] : behaviours_) {
            Fields::Copy([to = to](Fields& fields) { to->Describe(fields); },
                         [from = from](Fields& fields) { from->Describe(fields); }, remap_);
        }

        // Until it is assembled the copy counts as inactive, even under an active parent.
        copy->Join(copy->Detach(), parent.Pointer(), SceneObject::Home::Scene);
        // `OnAssembled` can run code that destroys the new object, so `copy` is tested again
        // before it is activated.
        Stage::Notify(copy->GetAllInChildren<Behaviour>(), &Behaviour::OnAssembled);
        if (parent) parent->NotifyChildrenChanged();
        if (copy) copy->RefreshActive();
        return copy;
    }

private:
    SceneObject* CopyTree(const SceneObject& original, SceneObject* parent) {
        SceneObject* const copy = SceneObject::Make(original.name_, parent, SceneObject::Home::Staging);
        copy->tag_ = original.tag_;
        copy->layer_ = original.layer_;
        // The object's own flag is copied, but not `active_`, which `RefreshActive` works out once
        // the copy is placed.
        copy->activeSelf_ = original.activeSelf_;
        copy->localPosition_ = original.localPosition_;
        copy->localRotation_ = original.localRotation_;
        copy->localScale_ = original.localScale_;
        remap_.Add(&original, copy);

        for (const auto& behaviour : original.behaviours_) {
            // Made from the original's class record, so that both describe the same fields, as
            // `Fields::Copy` demands.
            Behaviour* const twin = copy->behaviours_.emplace_back(behaviour->class_->make()).get();
            // Set by hand, because `Attach` would call `OnAssembled` before the fields are copied.
            twin->object_ = copy;
            twin->class_ = behaviour->class_;
            twin->enabled_ = behaviour->enabled_;
            remap_.Add(behaviour.get(), twin);
            behaviours_.emplace_back(behaviour.get(), twin);
        }
        for (const auto& child : original.children_) CopyTree(*child, copy);
        return copy;
    }

    Remap remap_;
    std::vector<std::pair<Behaviour*, Behaviour*>> behaviours_;
};

Ref<SceneObject> SceneObject::Copy(const Ref<SceneObject>& parent) { return ObjectCopier().Copy(*this, parent); }
