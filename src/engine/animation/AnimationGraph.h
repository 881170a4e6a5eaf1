#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"

struct GraphParameter {
    std::string name;
    bool isTrigger = false;
};

struct GraphCondition {
    enum class Test { Equal, NotEqual, Less, Greater, AtMost, AtLeast };

    int parameter = 0;
    Test test = Test::NotEqual;
    float value = 0;

    bool Holds(float actual) const;
};

struct GraphTransition {
    static constexpr int kStay = -1;

    std::vector<GraphCondition> conditions;
    /// The share of the clip that must have been played.
    float exitShare = 0;
    int target = kStay;
};

struct GraphState {
    std::string name;
    const AnimationClip* clip = nullptr;
    float speed = 1;
    float fade = 0;
    bool isFinal = false;
    std::vector<GraphTransition> transitions;
};

struct GraphLayer {
    std::vector<GraphState> states;
    std::vector<GraphTransition> fromAny;
    /// -1 in a layer without states.
    int defaultState = -1;
    float weight = 1;

    /// -1 when there is none.
    int FindState(std::string_view name) const;
    /// The states, final ones aside, from which no transitions of their own lead to the default.
    /// A layer without transitions is only a set of clips to play by name, and has none.
    std::vector<std::string> DeadEnds() const;
};

/// Three bones that clips pose through a goal: an entry of the graph's bones that no object need stand for.
struct GraphLimb {
    size_t goal = 0;
    std::string upper;
    std::string lower;
    std::string end;
};

/// The clips, parameters and layers of states that animators share; docs/animation.md gives the format.
class AnimationGraph : public Tracked {
public:
    /// Reads "<path>.graph.yaml" once. None when there is no such file; a faulty one throws with its line.
    static Ref<AnimationGraph> Load(std::string_view path);

    /// -1 when there is none.
    int FindParameter(std::string_view name) const;

    std::vector<std::string> bones;
    std::vector<GraphLimb> limbs;
    std::map<std::string, AnimationClip, std::less<>> clips;
    std::vector<GraphParameter> parameters;
    /// At least one.
    std::vector<GraphLayer> layers;
};
