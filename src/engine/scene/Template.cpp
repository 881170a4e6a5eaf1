/*
 * Builds a tree from a YAML file once, keeps it in a map under its path, and hands out that shared
 * tree or copies of it. Load fills the map and Place copies what Load returns, while PlaceText
 * builds a passing tree that never enters the map. Two callbacks registered with Resources empty
 * the map or drop single entries. A dropped tree moves to a second list and is destroyed only when
 * everything is forgotten.
 */
#include "engine/scene/Template.h"

#include "engine/scene/Resources.h"
#include "engine/scene/TemplateBuilder.h"

namespace {

/// What is wrong with a file, or nothing.
template <class Step>
std::optional<std::string> ProblemOf(Step step) {
    try {
        step();
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    }
}

std::map<std::string, Ref<SceneObject>, std::less<>>& Loaded() {
    static std::map<std::string, Ref<SceneObject>, std::less<>> loaded;
    return loaded;
}

/// Templates built from a file that was overridden since, which what was placed before may still hold.
std::vector<Ref<SceneObject>>& Replaced() {
    static std::vector<Ref<SceneObject>> replaced;
    return replaced;
}

void ForgetLoaded() {
    for (const auto& [path, root] : Loaded()) Replaced().push_back(root);
    for (const Ref<SceneObject>& root : Replaced()) {
        if (root) root->DestroyNow();
    }
    Loaded().clear();
    Replaced().clear();
}

void ForgetFile(std::string_view file) {
    std::erase_if(Loaded(), [&](const auto& entry) {
        // Keys carry no extension, so the file "ui/Row.yaml" drops the entry "ui/Row".
        if (entry.first + ".yaml" != file) return false;
        Replaced().push_back(entry.second);
        return true;
    });
}
[[maybe_unused]] const bool kTemplatesCached = Resources::AddCache(ForgetLoaded, ForgetFile);

}  // namespace

Ref<SceneObject> Template::Load(std::string_view path) {
    std::map<std::string, Ref<SceneObject>, std::less<>>& loaded = Loaded();
    // An entry may be empty: it is made before the file is read, so a file that throws while it is
    // read leaves a null behind, and the next call tries again.
    if (const auto found = loaded.find(path); found != loaded.end() && found->second) return found->second;
    if (!Exists(path)) return nullptr;
    // A reference into a std::map stays valid while nested loads insert other templates.
    Ref<SceneObject>& root = loaded[std::string(path)];
    TemplateBuilder::BuildTemplate(Blueprint::FromFile(path), root);
    return root;
}

Ref<SceneObject> Template::Place(std::string_view path, const Ref<SceneObject>& parent) {
    const Ref<SceneObject> original = Load(path);
    return original ? original->Copy(parent) : nullptr;
}

bool Template::Exists(std::string_view path) { return Resources::Exists(Format("{}.yaml", path)); }

Ref<SceneObject> Template::PlaceText(std::string_view yaml, const Ref<SceneObject>& parent) {
    const Ref<SceneObject> original = TemplateBuilder::BuildStaged(Blueprint::FromText(yaml));
    const Ref<SceneObject> placed = original->Copy(parent);
    // The copy must be made first, as this destroys the tree that it is made from.
    original->DestroyNow();
    return placed;
}

std::vector<std::string> Template::CheckAll() {
    std::vector<std::string> paths = Resources::List("", ".yaml");
    std::erase_if(paths, [](const std::string& path) { return Contains(path, "."); });
    // A template that others use may need their arguments, so it is checked where it is used.
    for (const std::string& path : paths) ProblemOf([&] { Blueprint::FromFile(path); });

    // A set, so that a message that several templates run into is listed once.
    std::set<std::string> problems;
    for (const std::string& path : paths) {
        if (Blueprint::UsedFiles().contains(path)) continue;
        if (const auto problem = ProblemOf([&] { Load(path); })) problems.insert(*problem);
    }
    return {problems.begin(), problems.end()};
}
