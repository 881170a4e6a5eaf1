#pragma once

#include <map>
#include <string>

#include "engine/scene/SceneObject.h"

/// One copy for each template path, made when first asked for.
class SimplePool {
public:
    /// The same copy on every call, left as active or inactive as it is. None when there is no such template.
    Ref<SceneObject> GetObject(const std::string& path);

private:
    std::map<std::string, Ref<SceneObject>> pool;
};
