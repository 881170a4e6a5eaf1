#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/scene/SceneObject.h"

/// Object trees written in YAML; docs/templates.md gives the language. A faulty one throws with its file and line.
class Template {
public:
    /// The tree of "<path>.yaml", built once and never active: read it, or `Copy` it. None when there is no file.
    static Ref<SceneObject> Load(std::string_view path);
    /// A copy of the template, or none when there is no file.
    static Ref<SceneObject> Place(std::string_view path, const Ref<SceneObject>& parent = nullptr);
    static bool Exists(std::string_view path);
    /// Builds and places the object that a YAML text describes.
    static Ref<SceneObject> PlaceText(std::string_view yaml, const Ref<SceneObject>& parent = nullptr);

    /// Builds every scene and every template that no other one uses, and returns what is wrong with them.
    static std::vector<std::string> CheckAll();
};
