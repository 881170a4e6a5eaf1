/*
 * Fills the map's slot through a reference, trying again while it is empty.
 */
#include "data/SimplePool.h"

#include "engine/scene/Template.h"

Ref<SceneObject> SimplePool::GetObject(const std::string& path) {
    Ref<SceneObject>& copy = pool[path];
    if (!copy) copy = Template::Place(path);
    return copy;
}
