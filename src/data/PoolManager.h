#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"

/// Reuses the copies of a template. A copy is in use while it is active: deactivate it to give it back.
class PoolManager : public Behaviour {
public:
    static Ref<PoolManager> instance() { return instance_; }
    static inline Ref<PoolManager> instance_;
    /// The templates loaded so far, by path.
    static inline std::map<std::string, Ref<SceneObject>, std::less<>> POOLtemplate;

    /// Starts a scene with empty pools.
    void OnCreate() override;

    /// The earliest free copy, or a new one; either way it is active. None when there is no such template.
    static Ref<SceneObject> GetObject(std::string_view path, bool forceNew = false);
    /// Any live object can serve as a template.
    static Ref<SceneObject> GetObject(const Ref<SceneObject>& original, bool forceNew = false);
    /// Adds a new copy to the pool, as active or inactive as its template.
    static Ref<SceneObject> InitObject(const Ref<SceneObject>& original);
    /// The template at `path`, remembered in `POOLtemplate`; none when there is none.
    static Ref<SceneObject> GetTemplate(std::string_view path);
    /// Destroys every copy.
    static void Clear();

private:
    static inline std::map<Ref<SceneObject>, std::vector<Ref<SceneObject>>> POOL;
};
