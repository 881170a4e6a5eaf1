/*
 * Checks the menus' tweens, decorations and layout helpers on small objects placed from YAML text.
 * Tweens are mostly sampled by hand, so their end values can be compared exactly, while spins,
 * flights, countdowns and layout followers run for frames or seconds and are read afterwards.
 * Where a component picks random values, the test checks their range rather than one outcome.
 */
#include <set>

#include "engine/animation/TweenAlpha.h"
#include "engine/animation/TweenPosition.h"
#include "engine/animation/TweenScale.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "menus/GUIManager2.h"
#include "menus/ProgressBar.h"
#include "menus/decor/RandomSpin.h"
#include "menus/decor/RandomSpin2.h"
#include "menus/decor/RotateDelay.h"
#include "menus/decor/ShipFlyBy.h"
#include "menus/helpers/ContentSizeFitterHelper.h"
#include "menus/helpers/DisableForSeconds.h"
#include "menus/helpers/DisableOffscreen.h"
#include "menus/helpers/ScaleWithRectTransform.h"
#include "menus/helpers/SelectControl_Hand.h"
#include "menus/notices/AvatarHighlight.h"
#include "menus/tweens/TweenFillU.h"
#include "menus/tweens/TweenImageFill.h"
#include "menus/tweens/TweenLength.h"
#include "menus/tweens/TweenProg.h"
#include "support/SmallGame.h"

namespace {

// Ends at 1.5 instead of 1, so a tween sampled at its end lands on from + 1.5 * (to - from), past
// its target.
const Curve kOvershoot = Curve::Through({{0, 0}, {1, 1.5f}});

TEST(MenuTweens, AnOvershootCarriesFillsAndSizesButNotTheBar) {
    // The tween is disabled so that only the Sample call below moves the fill.
    const Ref<SceneObject> image = Template::PlaceText("{Image: {}, TweenFillU: {enabled: false}}");
    const Ref<TweenFillU> fill = image->Get<TweenFillU>();
    fill->from = 0.2f;
    fill->to = 0.6f;
    fill->curve = kOvershoot;
    fill->Sample(1);
    // 0.2 + 1.5 * 0.4 = 0.8, past the 0.6 asked for.
    EXPECT_NEAR(image->Get<Image>()->Fill(), 0.8f, 1e-5);

    const Ref<SceneObject> bar =
        Template::PlaceText("{Image: {}, ProgressBar: {fill: $self}, TweenProg: {enabled: false}}");
    const Ref<TweenProg> prog = bar->Get<TweenProg>();
    prog->from = 0.2f;
    prog->to = 0.6f;
    prog->curve = kOvershoot;
    prog->Sample(1);
    // The same numbers would give 0.8 here too, but the bar stops at the tween's end value.
    EXPECT_NEAR(bar->Get<Image>()->Fill(), 0.6f, 1e-5);

    const Ref<SceneObject> rect = Template::PlaceText("{UiRect: {size: [100, 30]}, TweenWidthU: {enabled: false}}");
    const Ref<TweenWidthU> width = rect->Get<TweenWidthU>();
    width->from = 100;
    width->to = 200;
    width->curve = kOvershoot;
    width->Sample(1);
    // 100 + 1.5 * 100 = 250 for the width; the height is left as it was.
    EXPECT_EQ(rect->Get<UiRect>()->Size(), Vec2(250, 30));
}

// An object without a bar must be tolerated: the value reads 0, and sampling or running a frame
// does no harm. A tween begun with a duration of 0 has reached its end by the time Begin returns.
TEST(MenuTweens, WithoutABarTheBarTweenReadsNothingAndNoTimeMeansAtOnce) {
    const Ref<SceneObject> bare = Template::PlaceText("{UiRect: {size: 10}}");
    const Ref<TweenProg> prog = TweenProg::Begin(bare, 1, 0.5f);
    EXPECT_EQ(prog->Value(), 0);
    prog->Sample(1);
    RunFrames();

    const Ref<SceneObject> image = Template::PlaceText("{Image: {}}");
    image->Get<Image>()->SetFill(0.1f);
    const Ref<TweenImageFill> fill = TweenImageFill::Begin(image, 0, 0.7f);
    EXPECT_NEAR(image->Get<Image>()->Fill(), 0.7f, 1e-5);
    // Begin takes the fill the image had at that moment as the start, even though the tween is
    // already over.
    EXPECT_FLOAT_EQ(fill->from, 0.1f);
    EXPECT_FALSE(fill->IsEnabled());
}

TEST(Decorations, ASpinLastsItsDelayAfterTheLastRelease) {
    const Ref<SceneObject> wheel = Template::PlaceText("{RotateDelay: {delay: 2, roundsPerSec: 0.1}}");
    // Each call runs one frame of its own and compares the rotation before and after it.
    const auto turning = [&] {
        const Quat before = wheel->LocalRotation();
        RunFrames();
        return !Near(Angle(before, wheel->LocalRotation()), 0);
    };
    // A frame runs after the press and another after the release, so that the two are met in
    // separate frames.
    const auto release = [] {
        InputFeed::TouchDown(0, {10, 10});
        RunFrames();
        InputFeed::TouchUp(0, {10, 10});
        RunFrames();
    };
    EXPECT_FALSE(turning());
    release();
    RunSeconds(1);
    release();
    // This is 1.8 seconds after the second release but 2.8 after the first, so a delay of 2
    // counted from the first would have run out. The further 0.3 takes it past 2.
    RunSeconds(1.8f);
    EXPECT_TRUE(turning()) << "the second release started the wait over";
    RunSeconds(0.3f);
    EXPECT_FALSE(turning());
}

TEST(Decorations, SpinsKeepToTheirSpeeds) {
    const Ref<RandomSpin> tumble = Template::PlaceText("{RandomSpin: {maxAVel: 2}}")->Get<RandomSpin>();
    const Ref<RandomSpin2> cube = Template::PlaceText("{RandomSpin2: {aVel: 1.1}}")->Get<RandomSpin2>();
    // Both spins are random, so the limits are checked on each axis over many frames.
    for (int frame = 0; frame < 1500; ++frame) {
        RunFrames();
        for (int axis = 0; axis < 3; ++axis) {
            ASSERT_LE(std::abs(tumble->angularVelocity[axis]), 2.0f) << frame;
            // A direction only changes sign, so its size stays exactly 1.1, while the velocity may
            // lie anywhere up to that; the small allowance is for rounding.
            ASSERT_FLOAT_EQ(std::abs(cube->direction[axis]), 1.1f) << frame;
            ASSERT_LE(std::abs(cube->angularVelocity[axis]), 1.1f + 1e-5f) << frame;
        }
    }
}

// The template wires up no burst and starts inactive, so Play has to show the object and start the
// remaining tweens without one.
TEST(Decorations, AHighlightWithoutABurstStillFlashesAndBlinksInTurn) {
    const Ref<SceneObject> avatar = Template::PlaceText(R"(
active: false
AvatarHighlight: {twnAlpha_Btn: $Flash, twnAlpha_F: $Frame, twnScale_F: $Frame#2, twnAlphas: [$Dot0, $Dot1, $Dot2]}
children:
  - {name: Flash, Image: {}, TweenAlpha: {enabled: false}}
  - {name: Frame, Image: {}, TweenAlpha: {enabled: false}, TweenScale: {enabled: false}}
  - {name: Dot0, Image: {}, TweenAlpha: {enabled: false}}
  - {name: Dot1, Image: {}, TweenAlpha: {enabled: false}}
  - {name: Dot2, Image: {}, TweenAlpha: {enabled: false}}
)");
    avatar->Get<AvatarHighlight>()->Play();
    EXPECT_TRUE(avatar->IsActiveSelf());
    EXPECT_TRUE(avatar->Find("Flash")->Get<TweenAlpha>()->IsEnabled());
    EXPECT_TRUE(avatar->Find("Frame")->Get<TweenAlpha>()->IsEnabled());
    EXPECT_TRUE(avatar->Find("Frame")->Get<TweenScale>()->IsEnabled());
    // Read before a frame has run, so the starting alphas must already be set when Play returns.
    EXPECT_EQ(avatar->Find("Dot0")->Get<Image>()->color.a, 1) << "the first blink starts lit";
    EXPECT_EQ(avatar->Find("Dot2")->Get<Image>()->color.a, 0) << "the others start dark";
    RunFrames(3);
    for (int place = 0; place < 3; ++place) {
        const Ref<TweenAlpha> blink = avatar->Find(Format("Dot{}", place))->Get<TweenAlpha>();
        // The delays are 0, 0.15 and 0.3, which makes the dots blink one after another.
        EXPECT_FLOAT_EQ(blink->delay, 0.15f * static_cast<float>(place)) << place;
        EXPECT_EQ(blink->style, TweenStyle::PingPong) << place;
        EXPECT_TRUE(blink->IsEnabled()) << place;
    }
}

TEST(Decorations, EveryCrossingStartsOnTheSameSideAtANewHeight) {
    const Ref<SceneObject> ship = Template::PlaceText(R"(
position: [300, 0, 2]
TweenPosition: {delay: 1, enabled: false, onFinished: ShipFlyBy.OnFinishFlying}
ShipFlyBy: {twnPos: $self, minDur: 1, maxDur: 2, minY: -50, maxY: 50}
)");
    const Ref<TweenPosition> flight = ship->Get<TweenPosition>();
    RunSeconds(0.9f);
    EXPECT_EQ(ship->LocalPosition().x, 300) << "the first crossing waits for the delay";
    std::set<float> heights;
    for (int crossing = 0; crossing < 4; ++crossing) {
        // A crossing runs from the x at which the ship was placed to its mirror image, at one
        // height and with the placed depth kept.
        EXPECT_EQ(flight->from.x, 300);
        EXPECT_EQ(flight->to.x, -300);
        EXPECT_EQ(flight->from.y, flight->to.y);
        EXPECT_TRUE(flight->from.y >= -50 && flight->from.y <= 50) << flight->from.y;
        EXPECT_EQ(flight->to.z, 2);
        EXPECT_TRUE(flight->duration >= 1 && flight->duration <= 2) << flight->duration;
        heights.insert(flight->from.y);
        // The first crossing also has its delay of 1 to sit out, so it is given longer.
        RunSeconds(flight->duration + (crossing == 0 ? 1.1f : 0.1f));
    }
    // Heights are drawn at random and may repeat, so two different ones are enough.
    EXPECT_GT(heights.size(), 1u);
    EXPECT_EQ(flight->delay, 0) << "later crossings follow at once";
}

TEST(MenuHelpers, TheTapHintReplaysTheHandAndEveryTweenOfItsTargetOnly) {
    const Ref<SceneObject> hint = Template::PlaceText(R"(
SelectControl_Hand: {twnHand: $Hand, goClicks: [$First, $Second]}
children:
  - {name: Hand, TweenScale: {enabled: false}}
  - {name: First, TweenAlpha: {enabled: false}, children: [{name: Ring, active: false, TweenScale: {enabled: false}}]}
  - {name: Second, TweenAlpha: {enabled: false}}
)");
    // Index 0 picks First from goClicks; its tweens start through its children as well, and Second
    // stays still.
    hint->Get<SelectControl_Hand>()->PlayAnimTap(0);
    EXPECT_TRUE(hint->Find("Hand")->Get<TweenScale>()->IsEnabled());
    EXPECT_TRUE(hint->Find("First")->Get<TweenAlpha>()->IsEnabled());
    EXPECT_TRUE(hint->Find("First/Ring")->Get<TweenScale>()->IsEnabled())
        << "a hidden part of the target is replayed too";
    EXPECT_FALSE(hint->Find("Second")->Get<TweenAlpha>()->IsEnabled());
}

TEST(MenuHelpers, AShownObjectHidesAtTheFirstHalfSecondPastItsTime) {
    // The time is looked at in half-second steps: 1.2 hides at 1.5, 0.1 at 0.5, and 1.0 at 1.0
    // itself, since reaching the time is enough.
    const struct {
        float timeDisable, stillShown, hidden;
    } cases[] = {{1.2f, 1.4f, 1.6f}, {0.1f, 0.4f, 0.6f}, {1.0f, 0.9f, 1.1f}};
    for (const auto& [timeDisable, stillShown, hidden] : cases) {
        const Ref<SceneObject> sign =
            Template::PlaceText(Format("{{active: false, DisableForSeconds: {{timeDisable: {}}}}}", timeDisable));
        // The sign is placed inactive, so starting the countdown is also what shows it.
        sign->Get<DisableForSeconds>()->StartCountdown();
        RunSeconds(stillShown);
        EXPECT_TRUE(sign->IsActiveSelf()) << timeDisable;
        // Only the remainder is run, which brings the total to `hidden`.
        RunSeconds(hidden - stillShown);
        EXPECT_FALSE(sign->IsActiveSelf()) << timeDisable;
    }
}

TEST(MenuHelpers, AnOffscreenTargetIsSwitchedOffAndBackOn) {
    GUIManager2::guiHalfSize = {640, 360};
    const Ref<SceneObject> holder =
        Template::PlaceText("{DisableOffscreen: {}, children: [{name: Card, UiRect: {size: [100, 40]}}]}");
    const Ref<SceneObject> card = holder->Find("Card");
    // The limit is half the screen plus half the card: 640 + 50 = 690 across and 360 + 20 = 380 up
    // or down. A card that only touches the edge counts as out of view.
    const struct {
        Vec2 at;
        bool shown;
    } cases[] = {{{0, 0}, true},     {{689, 0}, true},    {{690, 0}, false}, {{0, -379}, true},
                 {{0, -380}, false}, {{-689, 379}, true}, {{2000, 0}, false}};
    for (const auto& [at, shown] : cases) {
        // The holder moves and stays active while only the card is switched, so the component can
        // go on running and bring the card back.
        holder->SetPosition(WithZ(at, 0));
        RunFrames();
        EXPECT_EQ(card->IsActiveSelf(), shown) << at.x << " " << at.y;
    }
}

TEST(MenuHelpers, RectanglesFollowTheirContentOnceItIsLargeEnough) {
    const Ref<SceneObject> frame = Template::PlaceText(R"(
UiRect: {size: [10, 10]}
children:
  - name: Body
    UiRect: {size: [50, 20]}
    ContentSizeFitterHelper: {maintainParentSize: true, parentSizeOffset: [8, 4], minSizeToStartMaintain: [100, 60]}
  - {name: Badge, UiRect: {size: 10}, ScaleWithRectTransform: {target: $Body, heightRatio: 0.05}}
)");
    const Ref<UiRect> body = frame->Find("Body")->Get<UiRect>();
    body->SetSize({90, 20});
    RunFrames();
    EXPECT_EQ(frame->Get<UiRect>()->Size(), Vec2(10, 10)) << "both sides still under the least size";
    EXPECT_EQ(frame->Find("Badge")->LocalScale(), Vec3(1)) << "the badge follows a change of height only";
    // The height now reaches its least size of 60 while the width of 90 is still under 100, so one
    // side is enough to start the fitting.
    body->SetSize({90, 60});
    RunFrames();
    // The parent takes the content's size plus the offset: 90 + 8 and 60 + 4.
    EXPECT_EQ(frame->Get<UiRect>()->Size(), Vec2(98, 64));
    // 60 * 0.05 = 3 for x and y; z stays 1.
    EXPECT_TRUE(Near(frame->Find("Badge")->LocalScale(), Vec3(3, 3, 1)));
}

}  // namespace
