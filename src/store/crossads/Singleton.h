#pragma once

#include "data/Singleton.h"

namespace CrossAdPlugin {

/// Base of the plug-in's single objects: found, or else made, on first use. A second one destroys itself.
template <class T>
class Singleton : public Behaviour {
public:
    static Ref<T> instance() {
        static Ref<T> made;
        if (!made) made = FindActiveOrCreate<T>("[", "]", false);
        return made;
    }

    void OnCreate() override {
        if (instance().Pointer() != this) Object()->Destroy();
    }
};

}  // namespace CrossAdPlugin
