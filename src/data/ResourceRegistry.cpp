/*
 * Scenes fill two lists, one naming single objects and one naming groups, and callers fetch from
 * them by name. The static loaders log the request, find the registry through `instance()` and
 * pass the name on to its lookup methods.
 */
#include "data/ResourceRegistry.h"

#include "data/helpers/Persistent.h"
#include "engine/Engine.h"

REGISTER_BEHAVIOUR(ResourceRegistry);

namespace {

// Scans from the front, so the first of two entries with the same key wins. A missing key yields
// the value of a default-made entry.
template <class Entry>
auto ValueOf(const std::vector<Entry>& entries, std::string_view key) {
    const auto found = std::ranges::find(entries, key, &Entry::key);
    return found == entries.end() ? Entry().value : found->value;
}

}  // namespace

void ResourceRegistry::ResourcesStruct::Describe(Fields& fields) { REQUIRED_FIELDS(key, value); }

void ResourceRegistry::ResourcesStructMulti::Describe(Fields& fields) { REQUIRED_FIELDS(key, value); }

void ResourceRegistry::Describe(Fields& fields) { OPTIONAL_FIELDS(sLib, sLib_multi); }

// Falls back to a search while `stored` is empty, as before `OnCreate`; the result of that search
// is not kept.
Ref<ResourceRegistry> ResourceRegistry::instance() { return stored ? stored : World::FindFirst<ResourceRegistry>(); }

void ResourceRegistry::OnCreate() {
    ReplaceInstance(stored, this);
    Log::Info(Format("RESOURCES INIT {} {}", sLib.size(), sLib_multi.size()));
}

Ref<SceneObject> ResourceRegistry::Load(std::string_view path) {
    Log::Info(Format("RESOURCES LOAD: {}", path));
    return instance()->GetObjectByName(path);
}

std::vector<Ref<SceneObject>> ResourceRegistry::LoadAll(std::string_view path) {
    Log::Info(Format("RESOURCES LOAD ALL: {}", path));
    return instance()->GetMultiObjectByName(path);
}

Ref<SceneObject> ResourceRegistry::GetObjectByName(std::string_view name) const { return ValueOf(sLib, name); }

std::vector<Ref<SceneObject>> ResourceRegistry::GetMultiObjectByName(std::string_view name) const {
    return ValueOf(sLib_multi, name);
}
