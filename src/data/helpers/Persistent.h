#pragma once

#include "engine/scene/Behaviour.h"

/// For the `OnCreate` of a manager that lives as long as the app: the first one becomes `instance`, and a later one
/// is destroyed. Tells whether `candidate` stays.
template <class T>
bool BecomeOnlyInstance(Ref<T>& instance, T* candidate) {
    if (instance) {
        candidate->Object()->DestroyNow();
        return false;
    }
    instance = candidate;
    candidate->Object()->KeepAcrossScenes();
    return true;
}

/// The same, but the newest one wins.
template <class T>
void ReplaceInstance(Ref<T>& instance, T* candidate) {
    if (instance) instance->Object()->Destroy();
    instance = candidate;
    candidate->Object()->KeepAcrossScenes();
}
