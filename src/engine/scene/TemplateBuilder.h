#pragma once

#include <unordered_map>

#include "engine/scene/Blueprint.h"
#include "engine/scene/FieldValue.h"

/// Turns a blueprint into objects, and follows the references between them. Private to this library.
class TemplateBuilder {
public:
    /// An inactive tree that waits to become a scene, or to be copied and thrown away.
    static Ref<SceneObject> BuildStaged(const Blueprint& blueprint);
    /// `root` is set before any field is read, so that templates can refer to each other in a circle.
    static void BuildTemplate(const Blueprint& blueprint, Ref<SceneObject>& root);

    /// The objects that a reference such as `$Row/Label` names, seen from `owner`: one, unless it has a `*`.
    std::vector<SceneObject*> Follow(std::string_view reference, SceneObject& owner, const Json& written) const;

private:
    struct PendingBehaviour {
        Behaviour* behaviour;
        Json fields;
    };

    void Build(const Blueprint& blueprint, SceneObject::Home home, Ref<SceneObject>& root);
    void Furnish(SceneObject& object, const Blueprint& blueprint);
    void AddBehaviour(SceneObject& object, const std::string& key, const Json& fields);
    void ReadFields(Behaviour& behaviour, const Json& fields);
    /// Breadth first. With `namedIn`, only objects named in that file count.
    SceneObject* Below(SceneObject& top, std::string_view name, const std::string* namedIn) const;
    SceneObject* Nearest(SceneObject& owner, std::string_view name, const std::string* file) const;

    std::unordered_map<const SceneObject*, const Blueprint*> blueprints_;
    std::vector<PendingBehaviour> pending_;
};
