/*
 * Drives an Animator from a small YAML graph and checks its state, its events and the pose it
 * leaves on scene objects. The fixture registers the graph, places a root with an arm and a spark,
 * and gathers event names in one string. The tests then set parameters or play states, run frames
 * of 0.02 seconds and look at the result. The AnimationGraph tests load graphs without an
 * Animator, and the last test watches a SpringBone.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationGraph.h"
#include "engine/scene/Resources.h"
#include "support/Frames.h"

namespace {

// In a pose, arm: [10, 1] turns the arm by 10 degrees and shifts it by 1 along x, both added to
// its rest; `high` raises the turn to 50 and keeps the shift. Dash has no keys, so it shows the
// rest pose.
constexpr const char* kGraph = R"yaml(
parameters: {"Height, HitIndex": int, "Hit, Done": trigger}
poses:
  low: {arm: [10, 1]}
  high: {extends: low, arm: 50}
clips:
  Stand: {loop: true, keys: [[0, low]]}
  Fly: {loop: true, length: 0.2, keys: [[0, rest, Flap()]]}
  Dash: {loop: true, length: 1}
  Hurt: {length: 0.2}
  Strike:
    ease: linear
    keys: [[0, low, Begin()], [0.1, Second(2), First(1)], [0.2, high], [0.4, {spark: {shown: true}}]]
  Wave: {keys: [[0, {arm: 110}]]}
fade: 0
choices:
  idle: {Height > 0: Fly, else: Stand}
any: {Hit & HitIndex == 0: Hurt, Hit & HitIndex == -2: stay}
states:
  Stand: {when: {Height > 0: Fly}}
  Fly: {when: {Height <= 0: Stand}}
  Dash: {fade: 0.2, when: {Done: idle}}
  Strike, Hurt: {when: {end: idle}}
layers: [{default: Wave}]
)yaml";

class EventReceiver : public Behaviour {
public:
    int received = 0;

    void Describe(Fields& fields) override {
        fields.Action("Second", [this](int value) { received += value; });
    }
};

class AnimatorTest : public testing::Test {
protected:
    void SetUp() override {
        Resources::Override("Test.graph.yaml", kGraph);
        const auto root = Template::PlaceText(
            "{Animator: {graph: Test}, children: [{name: arm, rotation: 5, position: [2, 0]}, "
            "{name: spark, active: false}]}");
        animator = root->Get<Animator>();
        arm = root->Find("arm");
        animator->onEvent.Connect([this](const std::string& name, const Json&) { events += name + " "; });
    }

    Ref<Animator> animator;
    Ref<SceneObject> arm;
    std::string events;
};

}  // namespace

TEST_F(AnimatorTest, ATriggerLatchesUntilATransitionConsumesIt) {
    animator->SetTrigger("Done");
    animator->SetInteger("Height", 1);
    // Height takes Stand to Fly, which has no rule for Done, so the trigger stays set. Dash has
    // one, and its idle choice leads to Fly because Height is still 1.
    RunFrames(5);
    EXPECT_TRUE(animator->GetBool("Done"));
    animator->Play("Dash");
    EXPECT_EQ(animator->ClipName(), "Dash");
    RunFrames();
    EXPECT_EQ(animator->ClipName(), "Fly");
    EXPECT_FALSE(animator->GetBool("Done"));
}

TEST_F(AnimatorTest, AnyStateComesFirstAndMayRestartOrOnlyConsume) {
    animator->SetInteger("Height", 1);
    for (int hit = 0; hit < 2; ++hit) {
        animator->SetTrigger("Hit");
        // Eight frames are 0.16 seconds, short of Hurt's 0.2. Without a restart the second hit
        // would be 0.32 seconds in, with Hurt already over.
        RunFrames(8);
        EXPECT_EQ(animator->ClipName(), "Hurt");
    }
    // -2 selects `stay`, which uses up the trigger but lets Hurt run on: 8 + 1 + 2 frames make
    // 0.22 seconds, so it has ended. After a restart it would still be playing.
    animator->SetInteger("HitIndex", -2);
    animator->SetTrigger("Hit");
    RunFrames();
    EXPECT_FALSE(animator->GetBool("Hit"));
    RunFrames(2);
    EXPECT_EQ(animator->ClipName(), "Fly");
}

TEST_F(AnimatorTest, EventsFireOnceInWrittenOrderThoughTheStateIsReplayed) {
    const Ref<EventReceiver> receiver = animator->Object()->Add<EventReceiver>();
    for (int frame = 0; frame < 15; ++frame) {
        animator->Play("Strike");
        RunFrames();
    }
    EXPECT_EQ(events, "Begin Second First ");
    EXPECT_EQ(receiver->received, 2);
}

TEST_F(AnimatorTest, SpeedScalesClipsAndALoopRepeatsItsEvents) {
    animator->SetInteger("Height", 1);
    animator->speed = 1.5f;
    // 0.3 seconds at speed 1.5 are 0.45 of clip time. Flap sits at the start of a 0.2 second loop,
    // so it is heard at 0, 0.2 and 0.4.
    RunSeconds(0.3f);
    EXPECT_EQ(events, "Flap Flap Flap ");
}

TEST_F(AnimatorTest, AHandlerMayChangeTheState) {
    animator->onEvent.Connect([this](const std::string& name, const Json&) {
        // Second and First share the key at 0.1, so First is still delivered after this handler
        // has left Strike.
        if (name == "Second") animator->Play("Dash");
    });
    animator->Play("Strike");
    RunSeconds(0.6f);
    EXPECT_EQ(animator->ClipName(), "Dash");
    EXPECT_EQ(events, "Begin Second First ");
}

TEST_F(AnimatorTest, ReactivationKeepsParametersAndUnknownNamesAreIgnored) {
    animator->Play("Dash");
    animator->Play("Nothing");
    animator->Play("Stand", 7);
    animator->SetTrigger("Nothing");
    animator->SetLayerWeight(7, 1);
    animator->SetInteger("HitIndex", 3);
    EXPECT_EQ(animator->ClipName(), "Dash");
    animator->SetActive(false);
    animator->SetActive(true);
    EXPECT_EQ(animator->ClipName(), "Stand");
    EXPECT_EQ(animator->GetInteger("HitIndex"), 3);
}

TEST_F(AnimatorTest, PosesAreRelativeToRestAndRewrittenEveryFrame) {
    const Ref<SceneObject> spark = animator->Object()->Find("spark");
    animator->Play("Strike");
    RunSeconds(0.1f);
    EXPECT_NEAR(arm->LocalEuler().z, 5 + 30, 0.01f);
    EXPECT_NEAR(arm->LocalPosition().x, 2 + 1, 0.001f);
    EXPECT_FALSE(spark->IsActive());
    animator->ShowPose("Strike", 0.4f);
    EXPECT_TRUE(spark->IsActive());

    RunSeconds(0.4f);
    // Strike is over and Stand plays. A turn set by hand lasts until the next frame writes the
    // pose, and the spark, which Stand does not mention, is back at its rest.
    arm->SetLocalEuler({0, 0, 90});
    RunFrames();
    EXPECT_NEAR(arm->LocalEuler().z, 5 + 10, 0.01f);
    EXPECT_FALSE(spark->IsActive());
}

TEST_F(AnimatorTest, FadesAndLayersOnlyChangeTheLook) {
    animator->SetLayerWeight(1, 0.6f);
    RunSeconds(0.5f);
    // Stand turns the arm by 10 and Wave by 110, so a weight of 0.6 gives 10 + 0.6 * 100 = 70.
    EXPECT_NEAR(arm->LocalEuler().z, 5 + 70, 0.01f);
    EXPECT_EQ(animator->ClipName(), "Stand");

    animator->Play("Dash");
    RunSeconds(0.1f);
    // Half of Dash's 0.2 second fade has passed, yet a quarter of Stand's shift of 1 is left, not
    // half: the fade is not linear.
    EXPECT_NEAR(arm->LocalPosition().x, 2 + 0.25f, 0.01f);
}

TEST(AnimationGraph, FindsStatesWithNoWayBack) {
    Resources::Override("Test.graph.yaml", kGraph);
    Resources::Override("Trap.graph.yaml", R"(
include: Test
clips: {A: {}, B: {}, Dead: {}}
states: {A: {when: {end: B}}, B: {when: {end: A}}, Dead: {final: true}})");
    // A and B lead only to each other and count as trapped; Dead has no way out either but is
    // marked final.
    EXPECT_EQ(AnimationGraph::Load("Trap")->layers[0].DeadEnds(), (std::vector<std::string>{"A", "B"}));
}

TEST(AnimationGraph, NamesTheLineOfAFault) {
    for (const char* fault : {"clips: {A: {keys: [[0, nowhere]]}}", "clips: {A: {keys: [[1], [0]]}}",
                              "clips: {A: {keys: [[0, {arm: {twist: 1}}]]}}", "clips: {A: {extends: A}}",
                              "{clips: {A: {}}, any: {Unknown: A}}", "{clips: {A: {}}, any: {end: B}}",
                              "states: {A: {}}", "include: Bad"}) {
        Resources::Override("Bad.graph.yaml", Format("\n{}", fault));
        EXPECT_TRUE(Contains(ErrorOf([] { AnimationGraph::Load("Bad"); }), "Bad.graph.yaml:2")) << fault;
    }
}

TEST(SpringBone, TrailsTheMotionEitherWayRoundAndSettles) {
    for (const int facing : {1, -1}) {
        const auto body = Template::PlaceText(
            Format("{{scale: [{}, 1], children: [{{name: cape, SpringBone: {{tip: [0, -1]}}}}]}}", facing));
        const auto tipOffset = [&] { return body->Find("cape")->ToWorld({0, -1, 0}).x - body->Position().x; };
        for (int frame = 0; frame < 20; ++frame) {
            body->Move({0.2f, 0, 0});
            RunFrames();
        }
        EXPECT_LT(tipOffset(), -0.2f);
        RunSeconds(2);
        EXPECT_NEAR(tipOffset(), 0, 0.01f);
    }
}
