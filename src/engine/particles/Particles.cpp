/*
 * Plays an emitter by keeping a list of births. Begin resets the clock; each OnAnimate ages the
 * list, moves the clock on and adds the births that fell within the step, already aged by the time
 * since. Draw turns each birth into a Particle and changes no state. Stop only ends emission, so
 * the list goes on ageing until it is empty.
 */
#include "engine/particles/Particles.h"

#include <utility>

#include "engine/core/Random.h"
#include "engine/particles/Particle.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"

REGISTER_BEHAVIOUR(Particles);

namespace {

// A duration of zero would divide by zero in EmitBursts and leave its loop without a step forward.
constexpr double kShortestLoopSeconds = 0.01;

}  // namespace

void Particles::Play(bool withChildren) {
    for (const Ref<Particles>& emitter : Family(withChildren)) emitter->Begin();
}

void Particles::Stop(bool withChildren) {
    for (const Ref<Particles>& emitter : Family(withChildren)) emitter->playing_ = false;
}

void Particles::Clear(bool withChildren) {
    for (const Ref<Particles>& emitter : Family(withChildren)) emitter->births_.clear();
}

void Particles::Describe(Fields& fields) {
    Renderer::Describe(fields);
    recipe.Describe(fields);
    OPTIONAL_FIELDS(playOnActivate, realTime);
    fields.Action("Play", [this] { Play(); });
    fields.Action("Stop", [this] { Stop(); });
    fields.Action("Clear", [this] { Clear(); });
}

void Particles::OnActivate() {
    if (playOnActivate) Begin();
}

void Particles::OnAnimate() {
    const float seconds = realTime ? Time::RealDelta() : Time::Delta();
    if (seconds <= 0) return;
    // Comes before Emit, whose births already carry their age within this step and would otherwise
    // age twice. It also runs after a stop, so that the remaining particles die.
    AgeParticles(seconds);
    if (!playing_) return;

    const bool first = std::exchange(justBegun_, false);
    if (recipe.space == ParticleSpace::World) {
        const ParticleFrame now = ParticleFrame::Of(RawObject().WorldMatrix());
        // On the first step there is no earlier origin, so the emitter counts as having stood
        // still.
        lastOrigin_ = first ? now.origin : frame_.origin;
        frame_ = now;
    }
    // A prewarmed loop looks back one longest life further, since anything born before that would
    // be dead by now.
    Emit(first && recipe.loop && recipe.prewarm ? seconds + recipe.life.high : seconds);
    if (!recipe.loop && emissionTime_ >= recipe.PlayTime()) playing_ = false;
}

void Particles::OnDeactivate() {
    playing_ = false;
    births_.clear();
}

void Particles::Draw(DrawList& list) {
    if (births_.empty()) return;
    const ParticleFrame own = ParticleFrame::Of(RawObject().WorldMatrix());
    // Particles work out their corners in world coordinates, so no object transform may be applied
    // on top.
    list.ClearTransform();
    for (const ParticleBirth& birth : births_) {
        Particle(recipe, birth, recipe.space == ParticleSpace::World ? birth.frame : own).Draw(list);
    }
}

void Particles::Begin() {
    if (playing_ && recipe.loop) return;
    playing_ = true;
    justBegun_ = true;
    // A negative clock is the delay: Emit does nothing until it passes zero.
    emissionTime_ = -recipe.delay;
    // The first particle of a stream comes at once.
    owed_ = 1;
}

void Particles::AgeParticles(float seconds) {
    for (ParticleBirth& birth : births_) {
        birth.age += seconds;
        // Summed step by step, so a change of velocity bends the path from here on instead of
        // moving the particle at once.
        birth.drift += recipe.velocity * seconds;
    }
    std::erase_if(births_, [](const ParticleBirth& birth) { return birth.age >= birth.life; });
}

void Particles::Emit(float seconds) {
    emissionTime_ += seconds;
    if (emissionTime_ <= 0) return;
    EmitBursts(seconds);
    if (recipe.rate > 0) EmitStream(seconds);
}

void Particles::EmitStream(float seconds) {
    const double from = std::max(emissionTime_ - seconds, 0.0);
    // A one-shot's stream ends at `duration` even when the step runs past it.
    const double to = recipe.loop ? emissionTime_ : std::min<double>(emissionTime_, recipe.duration);
    if (to <= from) return;
    owed_ += recipe.rate * static_cast<float>(to - from);
    while (owed_ >= 1) {
        owed_ -= 1;
        // What is still owed tells how long ago this one was due. At rate 10, a first step of 0.25
        // s owes 1 + 2.5, which gives ages 0.25, 0.15 and 0.05 and leaves 0.5 for the next step.
        Bear(static_cast<float>(emissionTime_ - to) + owed_ / recipe.rate, seconds);
    }
}

void Particles::EmitBursts(float seconds) {
    const double period = std::max<double>(recipe.duration, kShortestLoopSeconds);
    for (const ParticleBurst& burst : recipe.burst) {
        const double since = emissionTime_ - burst.time;
        // The time since the burst's latest round. With period 1 and 2.3 s since the first round,
        // two full periods come off and 0.3 is left.
        double age = recipe.loop && since > period ? since - (std::ceil(since / period) - 1) * period : since;
        // Goes back round by round through a long step. Ages above 0 and up to `seconds` give each
        // round to one step, and `age <= since` stops at the first round.
        for (; age > 0 && age <= seconds && age <= since; age += period) {
            for (int i = 0; i < burst.count; ++i) Bear(static_cast<float>(age), seconds);
            if (!recipe.loop) break;
        }
    }
}

void Particles::Bear(float age, float step) {
    Random& random = Random::Cosmetic();
    const float life = recipe.life.Pick(random);
    // A birth older than its life can come from a long step or a prewarm; it is skipped before it
    // takes up room under the limit.
    if (ParticleCount() >= recipe.limit || age >= life) return;
    ParticleFrame frame = frame_;
    // Spreading a frame's births along the emitter's path keeps a fast trail unbroken.
    frame.origin = Lerp(frame_.origin, lastOrigin_, age / step);
    births_.push_back({random.Bits(), age, life, recipe.size.Pick(random), recipe.color, recipe.velocity * age, frame});
}

std::vector<Ref<Particles>> Particles::Family(bool withChildren) {
    return withChildren ? RawObject().GetAllInChildren<Particles>() : std::vector<Ref<Particles>>{this};
}
