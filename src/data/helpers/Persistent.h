#pragma once

#include "engine/scene/Behaviour.h"

/// For the `OnCreate` of a manager that lives as long as the app: the first one fills the class's slot `instance_`, and
/// a later one is destroyed. Tells whether `candidate` stays.
template <class T>
bool BecomeOnlyInstance(Ref<T>& slot, T* candidate) {
    if (slot) {
        candidate->Object()->DestroyNow();
        return false;
    }
    slot = candidate;
    candidate->Object()->KeepAcrossScenes();
    return true;
}

/// The same, but the newest one wins.
template <class T>
void ReplaceInstance(Ref<T>& slot, T* candidate) {
    if (slot) slot->Object()->Destroy();
    slot = candidate;
    candidate->Object()->KeepAcrossScenes();
}
