#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/Json.h"

/// One object of a template once every `use`, parameter and repetition is worked out. Private to this library.
struct Blueprint {
    static Blueprint FromFile(std::string_view path);
    static Blueprint FromText(std::string_view yaml);
    /// The paths of the templates that any blueprint so far has pulled in.
    static const std::set<std::string>& UsedFiles();

    std::string name;
    /// The file that gave the name, and the files whose root this is; references are resolved by them.
    const std::string* namedIn = nullptr;
    std::vector<const std::string*> rootOf;
    /// The descendant that receives a user's children; empty for this object itself.
    std::string slot;

    /// active, tag, layer, position, rotation and scale, where written.
    Json properties = Json::Object();
    /// Each component's fields by its key.
    Json components = Json::Object();
    std::vector<Blueprint> children;
};
