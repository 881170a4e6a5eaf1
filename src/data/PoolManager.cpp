/*
 * Keeps a list of copies for each template object and hands out inactive ones before making more.
 * Requests by path are first resolved to a template, so both kinds share the same lists.
 */
#include "data/PoolManager.h"

#include "engine/Engine.h"

REGISTER_BEHAVIOUR(PoolManager);

void PoolManager::OnCreate() {
    instance_ = this;
    // The maps are static and would otherwise carry a previous scene's objects over.
    POOL.clear();
    POOLtemplate.clear();
}

Ref<SceneObject> PoolManager::GetTemplate(std::string_view path) {
    if (const auto known = POOLtemplate.find(path); known != POOLtemplate.end()) return known->second;
    const Ref<SceneObject> loaded = Template::Load(path);
    // A failed load is not remembered, so the next request tries again.
    if (loaded) POOLtemplate.emplace(path, loaded);
    return loaded;
}

Ref<SceneObject> PoolManager::GetObject(std::string_view path, bool forceNew) {
    return GetObject(GetTemplate(path), forceNew);
}

Ref<SceneObject> PoolManager::GetObject(const Ref<SceneObject>& original, bool forceNew) {
    if (!original) return nullptr;
    std::vector<Ref<SceneObject>>& copies = POOL[original];
    // A copy dies with whatever it was attached to.
    std::erase(copies, nullptr);
    const auto free = std::ranges::find_if(copies, [](const Ref<SceneObject>& copy) { return !copy->IsActiveSelf(); });
    // `InitObject` appends to this same list and may invalidate `free`, which is therefore read
    // only when no copy is made.
    const Ref<SceneObject> copy = forceNew || free == copies.end() ? InitObject(original) : *free;
    copy->SetActive(true);
    return copy;
}

Ref<SceneObject> PoolManager::InitObject(const Ref<SceneObject>& original) {
    const Ref<SceneObject> copy = original->Copy();
    POOL[original].push_back(copy);
    return copy;
}

void PoolManager::Clear() {
    // Empties the pool before destroying, so the loop runs over a map that nothing else can
    // change.
    for (const auto& [original, copies] : std::exchange(POOL, {})) {
        for (const Ref<SceneObject>& copy : copies) {
            if (copy) copy->Destroy();
        }
    }
}
