#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"

/// The classes of behaviour that templates can name.
class Registry {
public:
    static bool Add(std::string_view name, const BehaviourClass& type);
    static const BehaviourClass* Find(std::string_view name);
    /// Also for a class that only code adds, and that is therefore not registered.
    static std::string_view NameOf(const BehaviourClass& type);
    static std::vector<std::string> Names();
};

/// Written once in a behaviour's .cpp; base classes too, so that bindings can name them.
#define REGISTER_BEHAVIOUR(Class) \
    [[maybe_unused]] static const bool kRegistered##Class = Registry::Add(#Class, ClassOf<Class>())
