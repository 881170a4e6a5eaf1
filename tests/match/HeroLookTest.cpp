/*
 * Places small YAML templates, plays the hero effects on them for a set time and compares the
 * resulting velocities, style values and flash levels. Frames are run between a change and its
 * check wherever the effect needs time to work.
 */
#include "engine/particles/Particles.h"
#include "engine/render/RenderGroup.h"
#include "engine/scene/Resources.h"
#include "match/effects/HairTrail.h"
#include "match/effects/Hero2DAnim.h"
#include "match/effects/TweenEmiPower.h"
#include "match/effects/TweenMatsColor.h"
#include "support/Frames.h"

TEST(HeroLook, HairStreamsWithAdvanceAndRisesWithACharge) {
    const auto root = Template::PlaceText(R"yaml(
AttachTransform: {}
HairTrail: {ps: $Plain, psGray: $Grey, psUlti: $Ulti, attachTrans: $self}
children:
  - {name: $(item), each: [Plain, Grey, Ulti], Particles: {loop: true, playOnActivate: false, velocity: [0, 2]}}
)yaml");
    const Ref<HairTrail> hair = root->Get<HairTrail>();
    RunFrames();
    // The steps add up, so the root stands at x = 0, -3, -23 and -20 in turn. The expected speed
    // stays between 1 and 5: a step of -20 gives 5, and a step to the right gives the same 1 as
    // standing still. The 2 is the template's own upward velocity.
    const std::pair<float, float> kStepsAndSpeeds[] = {{0, 1}, {-3, 3}, {-20, 5}, {3, 1}};
    for (const auto& [step, speed] : kStepsAndSpeeds) {
        root->SetPosition(root->Position() + Vec3(step, 0, 0));
        RunFrames();
        EXPECT_EQ(hair->ps->Velocity(), Vec2(speed, 2)) << step;
    }
    hair->SetUlti(true);
    hair->SetCharging(true);
    RunFrames();
    EXPECT_EQ(hair->psUlti->Velocity(), Vec2(10, 5));
}

TEST(HeroLook, FlashAndTintEndOnTheirTargets) {
    const auto root = Template::PlaceText(
        "{RenderGroup: {}, TweenEmiPower: {mats: $self, dur: 0.45}, TweenMatsColor: {mats: $self, toColor: [1, 0, 0, "
        "1]}}");
    const DrawStyle& style = root->Get<RenderGroup>()->style;
    root->Get<TweenEmiPower>()->Play();
    root->Get<TweenMatsColor>()->Play();
    // The flash is full as soon as Play returns, before a frame has run; the 0.6 s below then
    // outlast its 0.45 s.
    EXPECT_EQ(style.flash, 1);
    RunSeconds(0.6f);
    EXPECT_EQ(style.flash, 0);
    EXPECT_NEAR(style.tint.g, 0, 1e-5);
    EXPECT_FALSE(root->Get<TweenEmiPower>()->isPlaying);
}

TEST(HeroLook, ShowingAHeroAgainKeepsItAndFlashesAnew) {
    Resources::Override("Prefabs/GUI2/HeroAnim/Someone.yaml", "RenderGroup: {}");
    const auto stage = Template::PlaceText("use: Widgets/HeroStage")->Get<Hero2DAnim>();
    stage->Show("Someone", false);
    const Ref<SceneObject> first = stage->heroT;
    RunSeconds(1);
    // The flash has to be spent here, or the 30 below could be left over from the first Show.
    EXPECT_EQ(stage->GetHeroEmi(), 0);

    stage->Show("Someone", false);
    EXPECT_EQ(stage->heroT, first);
    EXPECT_TRUE(first->IsActive());
    EXPECT_EQ(stage->GetHeroEmi(), 30);
}
