#pragma once

#include <vector>

#include "engine/animation/AnimationGraph.h"

/// Where one animator stands in one layer of its graph. The graph must outlive it.
class LayerPlayer {
public:
    LayerPlayer(const AnimationGraph& graph, const GraphLayer& layer);

    const GraphLayer& Layer() const { return *layer_; }
    /// Null in a layer without states.
    const GraphState* State() const;
    float Weight() const { return weight_; }
    void SetWeight(float weight);

    void Enter(int state);
    /// Back to the default state, with nothing left to fade from.
    void Reset();
    void ForgetPose() { shown_.clear(); }
    /// Takes the first transition that is open, and consumes its triggers.
    void TakeTransition(std::vector<float>& parameters);
    /// Moves the clip on, and adds the events that it passes to `passed`.
    void Advance(float seconds, std::vector<const ClipEvent*>& passed);
    /// Lays this layer over `pose`.
    void Blend(const RigPose& rest, RigPose& pose);

private:
    bool IsOpen(const GraphTransition& transition, const std::vector<float>& parameters) const;
    bool IsTriggered(const GraphTransition& transition) const;
    void Take(const GraphTransition& transition, std::vector<float>& parameters);
    void PassEvents(const AnimationClip& clip, std::vector<const ClipEvent*>& passed);
    void FadeIn(RigPose& pose);

    const AnimationGraph* graph_;
    const GraphLayer* layer_;
    int state_ = -1;
    float elapsed_ = 0;
    /// Within the clip: wrapped for a loop, else held at the end.
    float clipTime_ = 0;
    size_t nextEvent_ = 0;
    float weight_;
    /// Follows the weight, so that a layer does not pop in.
    float shownWeight_;

    /// This layer's last result, and the one that it fades from; empty when there is none.
    RigPose shown_;
    RigPose fadingFrom_;
    float fadeElapsed_ = 0;
    bool fadeJustBegun_ = false;
};
