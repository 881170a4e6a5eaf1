#pragma once

#include "data/Singleton.h"

namespace CrossAdPlugin {

/// Base of the plug-in's single objects: found, or else made, on first use. A second one destroys itself.
template <class T>
class Singleton : public Behaviour {
public:
    static Ref<T> Instance() {
        static Ref<T> instance;
        if (!instance) instance = FindActiveOrCreate<T>("[", "]", false);
        return instance;
    }

    void OnCreate() override {
        if (Instance().Pointer() != this) Object()->Destroy();
    }
};

}  // namespace CrossAdPlugin
