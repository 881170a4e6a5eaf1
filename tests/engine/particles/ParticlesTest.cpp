/*
 * Places emitters from template text, lets frames run and checks particle counts and whether the
 * emitter still plays. The last test runs no frames: it computes a particle's position directly
 * from a recipe, a birth and a frame taken from a transform.
 */
#include "engine/particles/Particles.h"

#include "engine/particles/Particle.h"
#include "support/Frames.h"

namespace {

Ref<Particles> PlaceEmitter(std::string_view fields) {
    // Doubled braces print as one, so "burst: 7" becomes "Particles: {burst: 7}".
    return Template::PlaceText(Format("Particles: {{{}}}", fields))->Get<Particles>();
}

}  // namespace

TEST(Particles, EmitAndPlayByTheClock) {
    const struct {
        const char* fields;
        float seconds;
        int count;
        bool playing;
    } kCases[] = {{"burst: 7, life: 0.3", 0.2f, 7, true},
                  {"burst: 7, life: 0.3", 0.34f, 0, false},
                  {"burst: 7, limit: 2", 0.1f, 2, true},
                  {"burst: 7, delay: 0.5", 0.4f, 0, true},
                  {"burst: [[0, 2], [0.25, 3]]", 0.3f, 5, true},
                  {"burst: 2, loop: true, duration: 0.25", 0.6f, 6, true},
                  {"rate: 10, duration: 0.25", 0.9f, 3, true},
                  {"rate: 10, duration: 0.25", 1.3f, 0, false},
                  {"rate: 10, loop: true, prewarm: true", 0.04f, 10, true},
                  {"burst: 7, playOnActivate: false", 0.1f, 0, false}};
    for (const auto& test : kCases) {
        const Ref<Particles> emitter = PlaceEmitter(test.fields);
        RunSeconds(test.seconds);
        EXPECT_EQ(emitter->ParticleCount(), test.count) << test.fields;
        EXPECT_EQ(emitter->IsPlaying(), test.playing) << test.fields;
    }
}

TEST(Particles, PlayingOutlastsAnyLuckOfTheDraw) {
    // The particle may draw a life as short as 0.01 s, yet the emitter must play until the longest
    // possible life, 1 s, is over: still at 0.98 s, no more at 1.02 s.
    const Ref<Particles> emitter = PlaceEmitter("burst: 1, life: [0.01, 1]");
    RunSeconds(0.98f);
    EXPECT_TRUE(emitter->IsPlaying());
    RunSeconds(0.04f);
    EXPECT_FALSE(emitter->IsPlaying());
}

TEST(Particles, StopIsImmediateReachesChildrenAndSparesWhatIsInTheAir) {
    const auto root = Template::PlaceText("{Particles: {}, children: [{name: a, Particles: {burst: 3, loop: true}}]}");
    const Ref<Particles> child = root->Find("a")->Get<Particles>();
    RunFrames();
    // No frame runs from here on, so each call must take effect at once, on the child too. The
    // count is 0 after Play because the new burst has not been emitted yet.
    root->Get<Particles>()->Stop();
    EXPECT_FALSE(child->IsPlaying());
    EXPECT_EQ(child->ParticleCount(), 3);
    root->Get<Particles>()->Clear();
    root->Get<Particles>()->Play();
    EXPECT_EQ(child->ParticleCount(), 0);
    EXPECT_TRUE(child->IsPlaying());
}

TEST(Particles, FlyAlongTheAimOfTheirEmitterAndFallDownTheScreen) {
    // After one second, speed 2 gives 2 units along the aim and gravity 2 gives 2 * 1 * 1 / 2 = 1
    // unit down, hence {2, -1}. Only the aim turns with the transform: at 90 degrees it is 2 up
    // less 1, {0, 1}.
    const struct {
        const char* transform;
        Vec2 position;
    } kCases[] = {{"rotation: 0", {2, -1}},
                  {"rotation: 90", {0, 1}},
                  {"scale: [-1, 1]", {-2, -1}},
                  {"rotation: [0, 90, 0]", {2, -1}},
                  {"rotation: [0, -90, 0]", {-2, -1}},
                  {"rotation: [90, 0, 0]", {0, -3}}};
    for (const auto& test : kCases) {
        const Ref<Particles> emitter = PlaceEmitter("direction: 0, spread: 0, speed: 2, gravity: 2");
        // The transform under test belongs to a second object; the emitter lends only its recipe.
        const ParticleFrame frame = ParticleFrame::Of(Template::PlaceText(test.transform)->WorldMatrix());
        ParticleBirth birth;
        birth.age = 1;
        birth.life = 2;
        EXPECT_LT(Distance(Particle(emitter->recipe, birth, frame).Position(), test.position), 0.001f)
            << test.transform;
    }
}
