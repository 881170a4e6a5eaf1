/*
 * Builds a graph's parameters and layers from its text. Parameters are read first, because
 * conditions look them up by name, and the clips must be in the graph already, because states
 * point at them. The layers under "layers" follow, and the base layer, written at the top level,
 * is read last: it gets a state for each clip that they left over. Within a layer all states are
 * created before any is filled in, so rules may lead to states further down.
 */
#include "engine/animation/LayerReader.h"

#include "engine/animation/GraphSyntax.h"
#include "engine/core/Lists.h"
#include "engine/core/Strings.h"

namespace {

constexpr float kUsualFade = 0.08f;
constexpr int kDeepestChoice = 8;

// The longer signs come first, since "<" is a part of "<=".
constexpr std::pair<std::string_view, GraphCondition::Test> kComparisons[] = {
    {"==", GraphCondition::Test::Equal},  {"!=", GraphCondition::Test::NotEqual},
    {"<=", GraphCondition::Test::AtMost}, {">=", GraphCondition::Test::AtLeast},
    {"<", GraphCondition::Test::Less},    {">", GraphCondition::Test::Greater}};

std::vector<std::string> NamesIn(std::string_view commaSeparated) {
    std::vector<std::string> names;
    for (const std::string& name : Split(commaSeparated, ',')) names.emplace_back(Trim(name));
    return names;
}

// The default comes first and gets a state even if "states" does not list it. Names may repeat;
// ReadLayer skips those that it has.
std::vector<std::string> StatesNamedBy(const Json& layer) {
    std::vector<std::string> names;
    for (const Json& name : AsList(layer.Get("default"))) names.push_back(name.ToString());
    for (const auto& [key, state] : AsEntries(layer.Get("states"))) {
        for (const std::string& name : NamesIn(key)) names.push_back(name);
    }
    return names;
}

float ReadNumber(std::string_view text, const Json& where) {
    const std::optional<double> number = TryParseDouble(text);
    if (!number) where.Reject(Format("not a number: {}", text));
    return static_cast<float>(*number);
}

}  // namespace

LayerReader::LayerReader(const Json& source, AnimationGraph& graph) : source_(source), graph_(graph) {}

void LayerReader::ReadAll() {
    ReadParameters();
    std::vector<std::string> looseClips;
    // Starts as all clips; those that the upper layers play are taken out below.
    for (const auto& [name, clip] : AsEntries(source_.Get("clips"))) looseClips.push_back(name);
    for (const Json& upper : AsList(source_.Get("layers"))) {
        CheckKeys(upper, {"weight", "default", "any", "states"});
        graph_.layers.push_back(ReadLayer(upper, {}));
        for (const GraphState& state : graph_.layers.back().states) RemoveFirst(looseClips, state.clip->name);
    }
    // The base goes to the front, where LayerPlayer expects the layer that starts at full weight.
    graph_.layers.insert(graph_.layers.begin(), ReadLayer(source_, looseClips));
}

void LayerReader::ReadParameters() {
    for (const auto& [names, written] : AsEntries(source_.Get("parameters"))) {
        const std::string kind = written.ToString();
        if (kind != "trigger" && kind != "bool" && kind != "int" && kind != "float") {
            written.Reject("a parameter is a trigger, bool, int or float");
        }
        // Only triggers are told apart from here on; the other kinds are checked and then treated
        // alike.
        for (const std::string& name : NamesIn(names)) graph_.parameters.push_back({name, kind == "trigger"});
    }
}

GraphLayer LayerReader::ReadLayer(const Json& source, const std::vector<std::string>& givenStates) {
    GraphLayer layer;
    layer.weight = source.Get("weight", 0).ToFloat();
    // Taken from the whole graph's text and not from this layer's, so one "fade" serves all layers
    // until a state sets its own.
    const float fade = source_.Get("fade", kUsualFade).ToFloat();
    for (const auto& names : {givenStates, StatesNamedBy(source)}) {
        for (const std::string& name : names) {
            // The clip may still be null here, since the state's own text can name another one.
            // The check for that waits until the states are read.
            if (layer.FindState(name) < 0) layer.states.push_back({name, FindClip(name), 1, fade, false, {}});
        }
    }
    for (const auto& [names, written] : AsEntries(source.Get("states"))) {
        for (const std::string& name : NamesIn(names))
            ReadState(written, layer, At(layer.states, layer.FindState(name)));
    }
    AddTransitions(source.Get("any"), layer, {}, layer.fromAny, 0);
    for (const GraphState& state : layer.states) {
        if (!state.clip) source.Get("states", source.Get("default")).Reject("no clip for the state " + state.name);
    }
    // Without a "default" the first state is used, which for the base layer is its first left-over
    // clip, if there is one.
    if (!layer.states.empty())
        layer.defaultState = layer.FindState(source.Get("default", layer.states[0].name).ToString());
    return layer;
}

void LayerReader::ReadState(const Json& source, GraphLayer& layer, GraphState& state) const {
    CheckKeys(source, {"clip", "speed", "fade", "final", "when"});
    if (const Json clip = source.Get("clip"); !clip.IsNull()) state.clip = FindClip(clip.ToString());
    state.speed = source.Get("speed", state.speed).ToFloat();
    state.fade = source.Get("fade", state.fade).ToFloat();
    state.isFinal = source.Get("final", state.isFinal).ToBool();
    AddTransitions(source.Get("when"), layer, {}, state.transitions, 0);
}

// Flattens rules into a plain list. A target that names a choice is replaced by that choice's
// rules, each starting from a copy of the conditions gathered so far. If "hit" leads to a choice
// with "armed: parry" and "else: fall", the result is "hit & armed" to parry, then "hit" to fall.
// The order matters, because the player takes the first transition that is open.
void LayerReader::AddTransitions(const Json& rules, const GraphLayer& layer, const GraphTransition& shared,
                                 std::vector<GraphTransition>& transitions, int depth) const {
    for (const auto& [condition, target] : AsEntries(rules)) {
        GraphTransition transition = shared;
        for (const std::string& term : Split(condition, '&')) AddTerm(Trim(term), target, transition);

        const std::string name = target.ToString();
        // Choices are looked up before states, so a choice hides a state of the same name.
        if (const Json choice = source_.Get("choices").Get(name); !choice.IsNull()) {
            // A choice that leads back to itself would recurse without end; this stops it after
            // eight nested choices.
            if (depth >= kDeepestChoice) target.Reject("the choice leads to itself");
            AddTransitions(choice, layer, transition, transitions, depth + 1);
            continue;
        }
        // A transition that stays still uses up its triggers when it is taken.
        transition.target = name == "stay" ? GraphTransition::kStay : layer.FindState(name);
        if (name != "stay" && transition.target < 0) target.Reject("unknown state: " + name);
        transitions.push_back(std::move(transition));
    }
}

void LayerReader::AddTerm(std::string_view term, const Json& where, GraphTransition& transition) const {
    constexpr std::string_view kEnd = "end ";
    constexpr std::string_view kNot = "not ";
    // Adds no condition, so the rule is as open as the conditions that it shares.
    if (term == "else") return;
    if (term == "end" || term.starts_with(kEnd)) {
        // "end" waits for the whole clip, and "end 0.5" for half of it.
        transition.exitShare = term == "end" ? 1 : ReadNumber(term.substr(kEnd.size()), where);
        return;
    }
    GraphCondition condition;
    if (term.starts_with(kNot)) {
        term.remove_prefix(kNot.size());
        condition.test = GraphCondition::Test::Equal;
    }
    // A match cuts the term down to what stands before the sign, so a shorter sign does not match
    // again. "speed <= 2" gives AtMost with 2 and leaves "speed "; the later "<" then finds
    // nothing. The parameter's index, 0 for now, is filled in after the loop.
    for (const auto& [sign, test] : kComparisons) {
        const size_t at = term.find(sign);
        if (at == std::string_view::npos) continue;
        condition = {0, test, ReadNumber(term.substr(at + sign.size()), where)};
        term = term.substr(0, at);
    }
    condition.parameter = graph_.FindParameter(Trim(term));
    if (condition.parameter < 0) where.Reject(Format("unknown parameter: {}", Trim(term)));
    transition.conditions.push_back(condition);
}

// Returns a pointer into the graph's own clips, or null for an unknown name, which the callers may
// still replace or reject.
const AnimationClip* LayerReader::FindClip(std::string_view name) const {
    const auto found = graph_.clips.find(name);
    return found == graph_.clips.end() ? nullptr : &found->second;
}
