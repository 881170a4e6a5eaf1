#pragma once

#include <vector>

#include "engine/particles/ParticleBirth.h"
#include "engine/particles/ParticleRecipe.h"
#include "engine/render/Renderer.h"

/// An emitter of small sprites, in the world or inside a UI; docs/animation.md lists its fields.
/// Whether it plays is game state, and follows from its clock alone. A frame only notes births; where each particle
/// is by now is worked out when it is drawn, so an undrawn emitter costs next to nothing.
class Particles : public Renderer {
public:
    ParticleRecipe recipe;
    bool playOnActivate = true;
    bool realTime = false;

    /// "With children" takes in every emitter below this object, inactive ones too.
    /// A one-shot starts over, and a loop that plays goes on. On an inactive object it waits for activation.
    void Play(bool withChildren = true);
    /// Ends the emission; the particles in the air live out their time.
    void Stop(bool withChildren = true);
    /// Removes the particles in the air.
    void Clear(bool withChildren = true);
    /// From `Play` until `Stop`, deactivation, or the time when the last particle of a one-shot must have died.
    bool IsPlaying() const { return playing_ && IsActive(); }
    int ParticleCount() const { return static_cast<int>(births_.size()); }

    /// These hold for particles born from now on. A spread keeps its proportions, and reads as its upper end.
    float StartSize() const { return recipe.size.high; }
    void SetStartSize(float size) { recipe.size.ScaleTo(size); }
    float StartLifetime() const { return recipe.life.high; }
    void SetStartLifetime(float seconds) { recipe.life.ScaleTo(seconds); }
    Color StartColor() const { return recipe.color; }
    void SetStartColor(Color color) { recipe.color = color; }
    void SetLimit(int particles) { recipe.limit = particles; }
    /// These hold at once for all. The velocity is added to every particle's own, along the emitter's axes.
    Vec2 Velocity() const { return recipe.velocity; }
    void SetVelocity(Vec2 velocity) { recipe.velocity = velocity; }
    void SetLengthScale(float scale) { recipe.length = scale; }
    void SetSprite(Ref<Sprite> sprite) { recipe.sprite.frames = {std::move(sprite)}; }

    void Describe(Fields& fields) override;
    void OnActivate() override;
    void OnAnimate() override;
    void OnDeactivate() override;
    void Draw(DrawList& list) override;

private:
    void Begin();
    void AgeParticles(float seconds);
    /// Notes the births of the last `seconds`, up to the present emission time.
    void Emit(float seconds);
    void EmitStream(float seconds);
    void EmitBursts(float seconds);
    /// `step` is the time over which the emitter moved from its last origin.
    void Bear(float age, float step);
    std::vector<Ref<Particles>> Family(bool withChildren);

    std::vector<ParticleBirth> births_;
    bool playing_ = false;
    bool justBegun_ = false;
    /// Since `Play`, less the delay.
    double emissionTime_ = 0;
    /// The fraction of a particle that the rate has run up.
    float owed_ = 0;
    ParticleFrame frame_;
    Vec2 lastOrigin_{0};
};
