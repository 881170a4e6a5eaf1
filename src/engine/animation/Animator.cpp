#include "engine/animation/Animator.h"

#include "engine/animation/AnimationGraph.h"
#include "engine/animation/LayerPlayer.h"
#include "engine/animation/Rig.h"
#include "engine/core/Lists.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

REGISTER_BEHAVIOUR(Animator);

namespace {

const std::string kNoName;

}  // namespace

Animator::Animator() = default;

Animator::~Animator() = default;

void Animator::Play(std::string_view state, int layer) {
    if (!HasState(state, layer) || At(layers_, layer).State()->name != state) Restart(state, layer);
}

void Animator::Restart(std::string_view state, int layer) {
    if (!IsActive() || !HasState(state, layer)) return;
    LayerPlayer& player = At(layers_, layer);
    player.Enter(player.Layer().FindState(state));
}

bool Animator::HasState(std::string_view state, int layer) const {
    return HasIndex(layers_, layer) && At(layers_, layer).Layer().FindState(state) >= 0;
}

const std::string& Animator::ClipName() const { return BaseState() ? BaseState()->clip->name : kNoName; }

void Animator::SetFloat(std::string_view name, float value) {
    if (const int index = ParameterIndex(name); index >= 0) At(parameters_, index) = value;
}

float Animator::GetFloat(std::string_view name) const {
    const int index = ParameterIndex(name);
    return index < 0 ? 0 : At(parameters_, index);
}

float Animator::LayerWeight(int layer) const { return HasIndex(layers_, layer) ? At(layers_, layer).Weight() : 0; }

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer > 0 && HasIndex(layers_, layer)) At(layers_, layer).SetWeight(weight);
}

void Animator::ShowPose(std::string_view clip, float seconds) {
    const auto found = graph_->clips.find(clip);
    if (found == graph_->clips.end()) return;
    RigPose pose = BoundRig().Rest();
    found->second.Sample(seconds, BoundRig().Rest(), pose);
    BoundRig().Show(pose);
}

void Animator::Describe(Fields& fields) {
    REQUIRED_FIELDS(graph_);
    OPTIONAL_FIELDS(speed, realTime, onEvent);
    fields.Action("Play", [this](std::string state) { Play(state); });
    fields.Action("Restart", [this](std::string state) { Restart(state); });
    fields.Action("SetTrigger", [this](std::string name) { SetTrigger(name); });
}

void Animator::OnAssembled() {
    if (!graph_ || !layers_.empty()) return;
    parameters_.assign(graph_->parameters.size(), 0);
    for (const GraphLayer& layer : graph_->layers) layers_.emplace_back(*graph_, layer);
}

void Animator::OnActivate() {
    if (!graph_) return;
    PoseRig();
    // That pose only fills the wait for the first step: a state played meanwhile starts without a fade.
    for (LayerPlayer& layer : layers_) layer.ForgetPose();
}

void Animator::OnAnimate() {
    if (!graph_) return;
    const float seconds = std::max(speed, 0.0f) * (realTime ? Time::RealDelta() : Time::Delta());
    std::vector<const ClipEvent*> events;
    std::vector<const ClipEvent*> unheard;
    for (LayerPlayer& layer : layers_) {
        layer.TakeTransition(parameters_);
        layer.Advance(seconds, &layer == &layers_.front() ? events : unheard);
    }
    // The pose comes first, because handlers read where the hands are.
    PoseRig();
    for (const ClipEvent* event : events) {
        if (IsRunning()) Deliver(*event);
    }
}

void Animator::OnDeactivate() {
    for (LayerPlayer& layer : layers_) layer.Reset();
}

const GraphState* Animator::BaseState() const { return layers_.empty() ? nullptr : layers_.front().State(); }

int Animator::ParameterIndex(std::string_view name) const {
    return parameters_.empty() ? -1 : graph_->FindParameter(name);
}

void Animator::Deliver(const ClipEvent& event) {
    std::vector<Json> arguments;
    if (!event.argument.IsNull()) arguments.push_back(event.argument);
    for (const Ref<Behaviour>& receiver : RawObject().GetAll<Behaviour>()) {
        if (receiver) World::Call(*receiver, [&] { receiver->Invoke(event.name, arguments); });
    }
    onEvent.Emit(event.name, event.argument);
}

void Animator::PoseRig() {
    const Rig& rig = BoundRig();
    pose_ = rig.Rest();
    for (LayerPlayer& layer : layers_) layer.Blend(rig.Rest(), pose_);
    rig.Show(pose_);
}

const Rig& Animator::BoundRig() {
    if (!rig_) rig_ = std::make_unique<Rig>(*graph_, RawObject());
    return *rig_;
}
