#pragma once

#include <string>

#include "engine/scene/Registry.h"
#include "engine/scene/World.h"

/// The active objects of a class, in scene order.
template <class T>
std::vector<Ref<T>> FindAllActive() {
    std::vector<Ref<T>> all = World::FindAll<T>();
    std::erase_if(all, [](const Ref<T>& candidate) { return !candidate->IsActive(); });
    return all;
}

/// The first active object of a class; failing that, a new one named `prefix`, the class's name and `suffix`.
template <class T>
Ref<T> FindActiveOrCreate(const std::string& prefix, const std::string& suffix, bool keepAcrossScenes) {
    if (const std::vector<Ref<T>> all = FindAllActive<T>(); !all.empty()) return all.front();
    const Ref<SceneObject> object = SceneObject::Create(prefix + std::string(Registry::NameOf(ClassOf<T>())) + suffix);
    if (keepAcrossScenes) object->KeepAcrossScenes();
    return object->Add<T>();
}

/// Base of a single object that is found, or else made, on first use, and then lives as long as the app.
template <class T>
class Singleton : public Behaviour {
public:
    static Ref<T> instance() {
        static Ref<T> made;
        if (!made) made = FindActiveOrCreate<T>("(singleton) ", "", true);
        return made;
    }

    void OnCreate() override {
        const Ref<T> first = instance();
        if (first.Pointer() != this) Object()->Destroy();
    }
};

/// The same, but it ends with its scene and does not mind a second one.
template <class T>
class SingletonGame : public Behaviour {
public:
    static Ref<T> instance() {
        static Ref<T> made;
        if (!made) made = FindActiveOrCreate<T>("(singleton) ", "", false);
        return made;
    }
};
