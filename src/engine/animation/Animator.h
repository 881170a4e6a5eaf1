#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Signal.h"

class AnimationGraph;
class LayerPlayer;
class Rig;
struct ClipEvent;
struct GraphState;

/// Plays a graph of clips on the objects below its own; docs/animation.md gives the format.
/// It is game state and runs undrawn too. An unknown parameter, state or layer is ignored. Parameters outlive
/// deactivation, and the states begin again at their defaults.
class Animator : public Behaviour {
public:
    /// Scales clips and cross-fades; transitions are taken at any speed.
    float speed = 1;
    bool realTime = false;
    /// A clip of layer 0 passed an event (name, argument or null). Each behaviour of this object that has an action
    /// of that name is called first. Handlers may use the animator.
    Signal<std::string, Json> onEvent;

    Animator();
    ~Animator() override;

    /// Enters the state at once, unless it is the current one.
    void Play(std::string_view state, int layer = 0);
    /// Enters the state at its start, even if it is the current one.
    void Restart(std::string_view state, int layer = 0);
    bool HasState(std::string_view state, int layer = 0) const;
    /// Of layer 0. It changes as a state is entered, whatever still fades out; empty when there is none.
    const std::string& ClipName() const;

    /// A trigger stays set until a transition consumes it or it is reset. Each layer takes at most one transition
    /// a frame, in the animate step.
    void SetTrigger(std::string_view name) { SetFloat(name, 1); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    /// Also tells whether a trigger is set.
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInteger(std::string_view name) const { return RoundToInt(GetFloat(name)); }
    float GetFloat(std::string_view name) const;

    float LayerWeight(int layer) const;
    /// Layer 0 always shows in full, beneath the others.
    void SetLayerWeight(int layer, float weight);

    /// Poses the rig as a clip has it at this time, with no events and no change of state: for stills.
    void ShowPose(std::string_view clip, float seconds);

    void Describe(Fields& fields) override;
    void OnAssembled() override;
    void OnActivate() override;
    void OnAnimate() override;
    void OnDeactivate() override;

private:
    const GraphState* BaseState() const;
    int ParameterIndex(std::string_view name) const;
    void Deliver(const ClipEvent& event);
    void PoseRig();
    const Rig& BoundRig();

    Ref<AnimationGraph> graph_;
    std::vector<float> parameters_;
    std::vector<LayerPlayer> layers_;
    std::unique_ptr<Rig> rig_;
    std::vector<float> pose_;
};
