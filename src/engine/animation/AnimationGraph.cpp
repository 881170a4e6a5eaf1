#include "engine/animation/AnimationGraph.h"

#include <algorithm>
#include <memory>
#include <set>

#include "engine/animation/ClipReader.h"
#include "engine/animation/GraphSyntax.h"
#include "engine/animation/LayerReader.h"
#include "engine/core/Error.h"
#include "engine/core/Lists.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/Resources.h"

namespace {

std::map<std::string, std::unique_ptr<AnimationGraph>, std::less<>>& LoadedGraphs() {
    static std::map<std::string, std::unique_ptr<AnimationGraph>, std::less<>> loaded;
    return loaded;
}
[[maybe_unused]] const bool kGraphsCached = Resources::AddCache([] { LoadedGraphs().clear(); });

constexpr std::string_view kGraphEnding = ".graph.yaml";
constexpr std::string_view kClipsEnding = ".clips.yaml";
constexpr int kDeepestInclude = 8;

std::optional<Json> ReadYaml(std::string_view path, std::string_view ending) {
    const std::string file = Format("{}{}", path, ending);
    const std::optional<std::string> text = Resources::ReadText(file);
    if (!text) return std::nullopt;
    const Json document = Json::ParseYaml(*text, file);
    // An emptied file gives a null, which knows no file to name.
    if (!document.IsObject()) Fail("{}:1: a graph must be a map", file);
    return document;
}

/// Lays a file, after those that it includes, over `merged`: maps entry by entry, anything else whole.
void Merge(const Json& merged, const Json& file, int depth) {
    CheckKeys(file, {"include", "limbs", "poses", "clips", "parameters", "default", "fade", "choices", "any", "states",
                     "layers"});
    for (const Json& path : AsList(file.Get("include"))) {
        if (depth >= kDeepestInclude) path.Reject("the includes go round in a circle");
        std::optional<Json> included = ReadYaml(path.ToString(), kClipsEnding);
        if (!included) included = ReadYaml(path.ToString(), kGraphEnding);
        if (!included) path.Reject("no such file of clips: " + path.ToString());
        Merge(merged, *included, depth + 1);
    }
    for (const auto& [section, content] : file.Members()) {
        if (content.IsObject() && merged.Get(section).IsObject()) {
            for (const auto& [name, entry] : content.Members()) merged[section].Set(name, entry);
        } else {
            merged.Set(section, content);
        }
    }
}

std::unique_ptr<AnimationGraph> Build(const Json& file) {
    const Json source = Json::Object();
    Merge(source, file, 0);
    auto graph = std::make_unique<AnimationGraph>();
    ClipReader(source, *graph).ReadAll();
    LayerReader(source, *graph).ReadAll();
    return graph;
}

template <class Named>
int IndexNamed(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace

bool GraphCondition::Holds(float actual) const {
    switch (test) {
        case Test::Equal: return actual == value;
        case Test::NotEqual: return actual != value;
        case Test::Less: return actual < value;
        case Test::Greater: return actual > value;
        case Test::AtMost: return actual <= value;
        case Test::AtLeast: return actual >= value;
    }
    return false;
}

int GraphLayer::FindState(std::string_view name) const { return IndexNamed(states, name); }

std::vector<std::string> GraphLayer::DeadEnds() const {
    if (fromAny.empty() && std::ranges::all_of(states, [](const auto& s) { return s.transitions.empty(); })) return {};
    std::set<int> safe{defaultState};
    const auto leadsToSafety = [&safe](const GraphTransition& transition) { return safe.contains(transition.target); };
    for (size_t known = 0; known != safe.size();) {
        known = safe.size();
        for (int i = 0; i < Count(states); ++i) {
            if (At(states, i).isFinal || std::ranges::any_of(At(states, i).transitions, leadsToSafety)) safe.insert(i);
        }
    }
    std::vector<std::string> names;
    for (int i = 0; i < Count(states); ++i) {
        if (!safe.contains(i)) names.push_back(At(states, i).name);
    }
    return names;
}

Ref<AnimationGraph> AnimationGraph::Load(std::string_view path) {
    std::map<std::string, std::unique_ptr<AnimationGraph>, std::less<>>& loaded = LoadedGraphs();
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second.get();
    const std::optional<Json> file = ReadYaml(path, kGraphEnding);
    if (!file) return nullptr;
    return loaded.emplace(path, Build(*file)).first->second.get();
}

int AnimationGraph::FindParameter(std::string_view name) const { return IndexNamed(parameters, name); }

CONTENT_RULE(EveryAnimatorStateLeadsBackToIdle) {
    for (const std::string& path : Resources::List("", kGraphEnding)) {
        for (const std::string& state : AnimationGraph::Load(path)->layers.front().DeadEnds()) {
            check.Problem(Format("{}: the state {} has no way back to idle", path, state));
        }
    }
}
