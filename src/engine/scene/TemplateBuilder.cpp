/*
 * Turns a blueprint into a tree in two passes: Furnish creates the objects and their behaviours
 * and queues each behaviour's fields, then Build reads the queue. Fields come last because a
 * reference in them may name an object anywhere in the tree, which must exist by then. Each
 * builder serves a single build. Its map ties objects to their blueprints by pointer, so the
 * blueprint has to outlive the build; the searches use it to tell which file named an object and
 * where a file's own tree begins.
 */
#include "engine/scene/TemplateBuilder.h"

#include "engine/core/Lists.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Stage.h"

Ref<SceneObject> TemplateBuilder::BuildStaged(const Blueprint& blueprint) {
    Ref<SceneObject> root;
    TemplateBuilder().Build(blueprint, SceneObject::Home::Staging, root);
    return root;
}

void TemplateBuilder::BuildTemplate(const Blueprint& blueprint, Ref<SceneObject>& root) {
    TemplateBuilder().Build(blueprint, SceneObject::Home::Template, root);
}

void TemplateBuilder::Build(const Blueprint& blueprint, SceneObject::Home home, Ref<SceneObject>& root) {
    root = SceneObject::Make(blueprint.name, nullptr, home);
    try {
        Furnish(*root, blueprint);
        for (const auto& [behaviour, fields] : pending_) ReadFields(*behaviour, fields);
    } catch (const std::exception&) {
        // A half-built tree is destroyed before the error goes on to the caller, and no
        // OnAssembled runs for it.
        root->DestroyNow();
        throw;
    }
    Stage::Notify(root->GetAllInChildren<Behaviour>(), &Behaviour::OnAssembled);
}

void TemplateBuilder::Furnish(SceneObject& object, const Blueprint& blueprint) {
    blueprints_[&object] = &blueprint;
    // Without a "layer" of its own, an object takes its parent's, and a root takes layer 0. This
    // works down the tree because the parent's layer is set before its children are furnished.
    std::string layer = Layers::Name(object.parent_ ? object.parent_->layer_ : 0);
    const auto describe = [&](Fields& fields) {
        fields.Optional("active", object.activeSelf_);
        fields.Optional("tag", object.tag_);
        fields.Optional("layer", layer);
        fields.Optional("position", object.localPosition_);
        fields.Optional("rotation", object.localRotation_);
        fields.Optional("scale", object.localScale_);
    };
    Fields::Read(describe, {blueprint.properties});
    object.layer_ = Layers::Id(layer);

    for (const auto& [key, fields] : blueprint.components.Members()) AddBehaviour(object, key, fields);
    for (const Blueprint& child : blueprint.children)
        Furnish(*SceneObject::Make(child.name, &object, object.home_), child);
}

void TemplateBuilder::AddBehaviour(SceneObject& object, const std::string& key, const Json& fields) {
    // The key counts up to its '#': "Image#2" finds "Image", so one object can hold several
    // components of a type under different keys. Without a '#', substr keeps the whole key.
    const BehaviourClass* const type = Registry::Find(key.substr(0, key.find('#')));
    std::unique_ptr<Behaviour> behaviour = type ? type->make() : nullptr;
    // The lines below use the behaviour unchecked, so they rely on Reject not returning.
    if (!behaviour) fields.Reject(Format("unknown component \"{}\"", key));
    behaviour->object_ = &object;
    behaviour->class_ = type;
    pending_.push_back({object.behaviours_.emplace_back(std::move(behaviour)).get(), fields});
}

void TemplateBuilder::ReadFields(Behaviour& behaviour, const Json& written) {
    const auto describe = [&](Fields& fields) {
        behaviour.Describe(fields);
        fields.Optional("enabled", behaviour.enabled_);
    };
    try {
        Fields::Read(describe, {written, this, behaviour.object_});
    } catch (const Error& error) {
        // Adds the class and the object's path to the message; exceptions other than Error pass
        // through as they are.
        Fail("{} [{} of {}]", error.what(), behaviour.ClassName(), behaviour.object_->Path());
    }
}

// The top itself is never a match, and of several matches the shallowest wins. Files are compared
// by the address of their name, not by its text, so both sides must point to the same string.
SceneObject* TemplateBuilder::Below(SceneObject& top, std::string_view name, const std::string* namedIn) const {
    std::vector<const SceneObject*> queue{&top};
    for (size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->children_) {
            if (child->name_ == name && (!namedIn || blueprints_.at(child.get())->namedIn == namedIn))
                return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

SceneObject* TemplateBuilder::Nearest(SceneObject& owner, std::string_view name, const std::string* file) const {
    // The first round accepts only names given in the reference's own file, the second accepts
    // names from anywhere. A near object from another file thus loses to a farther one from this
    // file.
    for (const std::string* namedIn : {file, static_cast<const std::string*>(nullptr)}) {
        for (SceneObject* level = &owner; level; level = level->parent_) {
            if (SceneObject* found = Below(*level, name, namedIn)) return found;
            // The climb ends at the topmost object or at the root of the file's own tree, so a
            // name is not sought outside it. For an owner Label in Row in the file's root Menu,
            // "$Icon" is sought below Label, then Row, then Menu. That last level can itself be
            // the answer, but only in the second round.
            if (!level->parent_ || Contains(blueprints_.at(level)->rootOf, file)) {
                if (level->name_ == name && !namedIn) return level;
                break;
            }
        }
    }
    return nullptr;
}

std::vector<SceneObject*> TemplateBuilder::Follow(std::string_view reference, SceneObject& owner,
                                                  const Json& written) const {
    const std::string* const file = written.GetOrigin().file;
    // Drops the leading '$' and splits: "$Row/Label" gives "Row" and "Label", while "$/Row" gives
    // an empty first name, which starts at the top of the tree.
    const std::vector<std::string> names = Split(reference.substr(1), '/');
    SceneObject* start = &owner;
    if (names.front().empty()) {
        while (start->parent_) start = start->parent_;
    } else if (names.front() != "self") {
        start = Nearest(owner, names.front(), file);
    }

    std::vector<SceneObject*> found{start};
    for (size_t step = 1; step < names.size() && !Contains(found, nullptr); ++step) {
        for (SceneObject* object : std::exchange(found, {})) {
            if (names[step] == "*") {
                for (const auto& child : object->children_) found.push_back(child.get());
            } else {
                found.push_back(Below(*object, names[step], nullptr));
            }
        }
    }
    if (Contains(found, nullptr)) written.Reject(Format("the reference {} leads nowhere", reference));
    return found;
}
