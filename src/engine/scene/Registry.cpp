/*
 * Keeps one map from name to behaviour class for the whole program, filled by the static
 * initialisers that `REGISTER_BEHAVIOUR` writes. Names for a given class come from a separate
 * table, filled on demand.
 */
#include "engine/scene/Registry.h"

#include <map>

#include "engine/core/Error.h"

namespace {

// Created at first use, because static initialisers in different sources run in no fixed order.
// The keys are views, so a name must last as long as the program, as a literal does.
std::map<std::string_view, const BehaviourClass*>& Classes() {
    static std::map<std::string_view, const BehaviourClass*> classes;
    return classes;
}

}  // namespace

// A name already taken keeps its first class, and the result is false.
bool Registry::Add(std::string_view name, const BehaviourClass& type) { return Classes().emplace(name, &type).second; }

const BehaviourClass* Registry::Find(std::string_view name) {
    const auto found = Classes().find(name);
    return found == Classes().end() ? nullptr : found->second;
}

std::string_view Registry::NameOf(const BehaviourClass& type) {
    static std::map<const BehaviourClass*, std::string> names;
    // Map entries do not move, so the returned view stays valid as more names are added.
    std::string& name = names[&type];
    if (name.empty()) name = TypeName(*type.type);
    return name;
}

std::vector<std::string> Registry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, type] : Classes()) names.emplace_back(name);
    return names;
}
