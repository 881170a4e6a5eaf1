/*
 * Keeps named volumes in one table and turns them into gain factors, which multiply along a chain
 * of groups.
 */
#include "engine/audio/Mixer.h"

#include <cmath>
#include <map>

#include "engine/scene/Fields.h"

REGISTER_BEHAVIOUR(MixerGroup);

namespace {

constexpr float kDecibelsPerDecade = 20;

std::map<std::string, float, std::less<>> exposedVolumes;

}  // namespace

void Mixer::SetVolume(std::string_view name, float decibels) { exposedVolumes[std::string(name)] = decibels; }

float Mixer::Volume(std::string_view name) {
    const auto found = exposedVolumes.find(name);
    return found == exposedVolumes.end() ? 0 : found->second;
}

float MixerGroup::Gain() const {
    const float exposed = Mixer::Volume(exposedVolume);
    // Only the exposed volume is tested here, not the trim.
    if (exposed <= Mixer::kSilentDecibels) return 0;
    // An exposed volume of 0 with a trim of -20 gives 0.1.
    const float own = std::pow(10.0f, (exposed + decibels) / kDecibelsPerDecade);
    const Ref<SceneObject> parent = RawObject().Parent();
    // The search starts at the parent, so that a group does not find itself and recurse without
    // end.
    const Ref<MixerGroup> fed = parent ? parent->GetInParents<MixerGroup>() : nullptr;
    return fed ? own * fed->Gain() : own;
}

void MixerGroup::Describe(Fields& fields) { OPTIONAL_FIELDS(exposedVolume, decibels); }
