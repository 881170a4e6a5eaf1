/*
 * Runs position, rotation and alpha tweens for a set time and compares the value they wrote with
 * one worked out by hand. A tween turns itself off at its end, so IsEnabled also tells whether it
 * has finished. Frames last 0.02 seconds.
 */
#include "engine/animation/TweenAlpha.h"
#include "engine/animation/TweenPosition.h"
#include "engine/animation/TweenRotation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiGroup.h"
#include "support/Frames.h"

namespace {

/// A tween from x = 0 to x = 100 in one second.
Ref<TweenPosition> PlaceMover(std::string_view moreFields = "") {
    // Without more fields the braces end in a comma, which YAML allows in a flow mapping.
    return Template::PlaceText(Format("TweenPosition: {{to: [100, 0], {}}}", moreFields))->Get<TweenPosition>();
}

}  // namespace

TEST(Tween, FollowsItsStyleDelayAndCurve) {
    // Worked from a speed of 100 a second: a delay of 0.31 leaves 0.19 seconds and so 19, and
    // PingPong at 1.3 is 0.3 into its way back, at 70. A curve may pass 1: its 2 in the middle
    // gives 200.
    const struct {
        const char* fields;
        float seconds;
        float x;
        bool running;
    } kCases[] = {{"", 0.4f, 40, true},
                  {"", 1.2f, 100, false},
                  {"delay: 0.31", 0.5f, 19, true},
                  {"duration: 0", 0.02f, 100, false},
                  {"style: Loop", 1.3f, 30, true},
                  {"style: PingPong", 1.3f, 70, true},
                  {"style: PingPong", 2.2f, 20, true},
                  {"curve: [0, 2, 0]", 0.5f, 200, true},
                  {"enabled: false", 0.5f, 0, false}};
    for (const auto& test : kCases) {
        const Ref<TweenPosition> tween = PlaceMover(test.fields);
        RunSeconds(test.seconds);
        EXPECT_NEAR(tween->Position().x, test.x, 0.01f) << test.fields;
        EXPECT_EQ(tween->IsEnabled(), test.running) << test.fields;
    }
}

TEST(Tween, ReversesFromWhereItIsAndFinishesAtBothEnds) {
    const Ref<TweenPosition> tween = PlaceMover();
    int finishes = 0;
    tween->onFinished.Connect([&] { ++finishes; });
    RunSeconds(0.6f);
    tween->PlayReverse();
    RunSeconds(0.2f);
    EXPECT_NEAR(tween->Position().x, 40, 0.01f);
    RunSeconds(0.5f);
    EXPECT_EQ(finishes, 1);

    tween->SetPosition({5, 0, 0});
    // The tween has already come back to its start, yet it writes x = 0 over the 5 and finishes a
    // second time.
    tween->PlayReverse();
    RunFrames();
    EXPECT_EQ(tween->Position().x, 0);
    EXPECT_EQ(finishes, 2);
}

TEST(Tween, ARestartSamplesAtOnceAndMayComeFromItsOwnFinish) {
    const Ref<TweenPosition> tween = PlaceMover("duration: 0.09, delay: 0.1");
    tween->onFinished.Connect([&] { tween->Restart(); });
    RunSeconds(0.18f);
    EXPECT_GT(tween->Position().x, 80);
    RunSeconds(0.08f);
    // The finish, due at 0.19, restarted it. At 0.26 it is still waiting out its delay and shows
    // the start value, not the 100 it ended on.
    EXPECT_EQ(tween->Position().x, 0);
    EXPECT_TRUE(tween->IsEnabled());
}

TEST(Tween, OnlyARealTimeTweenRunsInAPause) {
    const Ref<TweenPosition> game = PlaceMover();
    const Ref<TweenPosition> real = PlaceMover("realTime: true");
    Time::SetScale(0);
    RunFrames(25);
    EXPECT_EQ(game->Position().x, 0);
    EXPECT_NEAR(real->Position().x, 50, 0.01f);
}

TEST(Tween, AFinishedTweenRestartsOnActivationOnlyWhenAsked) {
    for (const bool asked : {false, true}) {
        const Ref<TweenPosition> tween = PlaceMover(Format("restartOnActivate: {}", asked));
        RunSeconds(1.1f);
        tween->SetActive(false);
        tween->SetActive(true);
        EXPECT_EQ(tween->Position().x, asked ? 0 : 100);
        EXPECT_EQ(tween->IsEnabled(), asked);
    }
}

TEST(Tween, AlphaPrefersTheGroupAndEndsExactly) {
    // 0.13 seconds is no whole number of frames, so the last step has to land on 0 exactly rather
    // than pass it.
    const auto lone = Template::PlaceText("{SpriteRenderer: {}, TweenAlpha: {from: 0.3, to: 0, duration: 0.13}}");
    const auto grouped = Template::PlaceText("{UiGroup: {}, SpriteRenderer: {}, TweenAlpha: {from: 0.1, to: 0.5}}");
    RunSeconds(1.1f);
    EXPECT_EQ(lone->Get<SpriteRenderer>()->color.a, 0);
    EXPECT_EQ(grouped->Get<UiGroup>()->alpha, 0.5f);
    EXPECT_EQ(grouped->Get<SpriteRenderer>()->color.a, 1);

    EXPECT_FALSE(TweenAlpha::Begin(lone, 0, 1)->IsEnabled());
    EXPECT_EQ(lone->Get<SpriteRenderer>()->color.a, 1);
}

TEST(Tween, OffsetsAndWholeTurnsAreKept) {
    const auto object = Template::PlaceText(
        "{position: [7, 0], TweenPosition: {to: [4, 0], relative: true}, TweenRotation: {to: 360}}");
    RunSeconds(0.5f);
    EXPECT_NEAR(object->Position().x, 9, 0.01f);
    // Taken as an angle, halfway to 360 is 180; the shortest way between the two rotations would
    // be no turn at all.
    EXPECT_NEAR(object->LocalEuler().z, 180, 0.1f);
}
