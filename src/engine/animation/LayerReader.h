#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationGraph.h"

/// Reads the parameters, states and transitions of a graph whose clips are already there.
class LayerReader {
public:
    LayerReader(const Json& source, AnimationGraph& graph);

    void ReadAll();

private:
    void ReadParameters();
    /// The layer's states: those that its text lists or starts in, and those that it is given.
    GraphLayer ReadLayer(const Json& source, const std::vector<std::string>& givenStates);
    void ReadState(const Json& source, GraphLayer& layer, GraphState& state) const;
    void AddTransitions(const Json& rules, const GraphLayer& layer, const GraphTransition& shared,
                        std::vector<GraphTransition>& transitions, int depth) const;
    void AddTerm(std::string_view term, const Json& where, GraphTransition& transition) const;
    const AnimationClip* FindClip(std::string_view name) const;

    Json source_;
    AnimationGraph& graph_;
};
