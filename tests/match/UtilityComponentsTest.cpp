/*
 * Places small scenes from YAML text and checks how helper components move, turn and switch
 * objects as frames pass, and which pixels a drawn circle covers. The scene tests move a target or
 * a sign, run frames so that the components act, and read the result back from the objects. Only
 * the enemy marker's test starts a match, since the marker follows GameManager's char1.
 */
#include "match/GameManager.h"
#include "match/utility/AttachTransform.h"
#include "match/utility/EnemyIndicator.h"
#include "match/utility/KeepLookingAt.h"
#include "match/utility/TextureDraw.h"
#include "match/utility/ToggleObjectActive.h"
#include "support/Frames.h"
#include "support/Sparring.h"

TEST(UtilityComponents, FollowersTakeOnlyWhatTheyAreToldTo) {
    Template::PlaceText(R"(
children:
  - {name: Target, position: [0, 4], rotation: 30}
  - {name: Mover, AttachTransform: {target: $Target, position: true, offsetPos: [1, 0]}}
  - {name: Turner, AttachTransform: {target: $Target, rotation: true}}
  - {name: Watcher, KeepLookingAt: {target: $Target}}
)");
    RunFrames();
    const struct {
        const char* name;
        Vec3 position;
        float degrees;
    } cases[] = {{"Mover", {1, 4, 0}, 0}, {"Turner", Vec3(0), 30}, {"Watcher", Vec3(0), 90}};
    // The mover lands on (0, 4) + (1, 0) = (1, 4), its offset not turned by the target's 30
    // degrees. The watcher has the target straight above it, so facing it means 90 degrees.
    for (const auto& [name, position, degrees] : cases) {
        EXPECT_TRUE(Near(World::Find(name)->Position(), position)) << name;
        EXPECT_NEAR(World::Find(name)->Euler().z, degrees, 0.01f) << name;
    }
}

TEST(UtilityComponents, HoldersKeepToTheirRuleAsTheirTargetMoves) {
    Template::PlaceText(R"(
children:
  - {name: Target, position: [0, 4]}
  - {name: Stuck, position: [1, 4], StickToBone: {target: $Target}}
  - {name: Chaser, LerpFollow: {target: $Target, speed: 2}}
  - {name: Parent, rotation: 45, children: [{name: Steady, KeepOrientation: {rotation: [0, 0, 10]}}]}
  - {name: Spinner, BetterRotationScript: {degreesPerSecond: 90}}
)");
    const Ref<SceneObject> target = World::Find("Target");
    target->SetPosition({2, 4, 0});
    target->SetEuler({0, 0, 30});
    RunFrames();
    // One frame takes the chaser a share of the way of the frame's time times its speed.
    const float share = Time::kFixedDelta * 2;
    EXPECT_TRUE(Near(World::Find("Chaser")->Position(), Vec3{2, 4, 0} * share));
    RunSeconds(0.5f);
    // The offset of (1, 0) from placement is kept unrotated, 2 + 1 = 3, although the target's turn
    // of 30 degrees is taken over.
    EXPECT_TRUE(Near(World::Find("Stuck")->Position(), {3, 4, 0}));
    EXPECT_NEAR(World::Find("Stuck")->Euler().z, 30, 0.01f);
    // This is the world angle, held at 10 under a parent turned by 45.
    EXPECT_NEAR(World::Find("Steady")->Euler().z, 10, 0.01f);
    // The single frame run before the half second has turned the spinner too.
    EXPECT_NEAR(World::Find("Spinner")->Euler().y, 90 * (0.5f + Time::kFixedDelta), 0.1f);
}

TEST(UtilityComponents, SwitchesFlipTheirTargetsByButtonAndByBeingInView) {
    Template::PlaceText(R"(
children:
  - {name: Eye, position: [0, 0, -10], Camera: {size: 3}}
  - {name: Lamp}
  - {name: Button, ToggleObjectActive: {target: $Lamp}}
  - {name: Sign, SpriteRenderer: {size: [1, 1]}, ToggleChildrenOnVisible: {toggleTargets: [$Lamp]}}
)");
    const Ref<SceneObject> lamp = World::Find("Lamp"), sign = World::Find("Sign");
    RunFrames();
    EXPECT_TRUE(lamp->IsActiveSelf());
    sign->SetPosition({50, 0, 0});
    RunFrames();
    EXPECT_FALSE(lamp->IsActiveSelf());

    ToggleObjectActive& button = *World::Find("Button")->Get<ToggleObjectActive>();
    // No frame runs between the clicks, so the sign cannot interfere and the button's effect must
    // be immediate.
    button.OnClickToggle();
    EXPECT_TRUE(lamp->IsActiveSelf());
    button.OnClickToggle();
    EXPECT_FALSE(lamp->IsActiveSelf());
    sign->SetPosition({0, 0, 0});
    RunFrames();
    EXPECT_TRUE(lamp->IsActiveSelf());
}

TEST(UtilityComponents, TheEnemyMarkerWaitsForAnEnemyThenKeepsToItsHip) {
    const Ref<SceneObject> marker = Template::PlaceText("{position: [1, 2, 3], EnemyIndicator: {}}");
    // Sparring brings in another scene, and the marker has to outlive the change.
    marker->KeepAcrossScenes();
    RunFrames();
    EXPECT_TRUE(Near(marker->Position(), {1, 2, 3}));

    Sparring ring("Goku", "Hulk");
    Sparring::Place(ring.target, 2, 1);
    RunFrames(30);
    const Vec3 hip = GameManager::instance()->char1->bone_hip->Position();
    // The marker moves before the pose of the frame, so it may trail the breathing hip by a hair.
    EXPECT_NEAR(marker->Position().x, hip.x, 0.01f);
    EXPECT_NEAR(marker->Position().y, hip.y, 0.01f);
    // Only x and y follow the hip; the marker keeps its own depth.
    EXPECT_EQ(marker->Position().z, 3);
}

TEST(UtilityComponents, ACircleIsAnOutlineCutAtThePicturesEdge) {
    constexpr Pixel kInk{1, 2, 3, 255};
    Bitmap picture(8, 8);
    // The circle reaches from -4 to 6 on both axes, so part of it lies outside the picture and
    // must be left out. (6, 1) is its rightmost point, and (4, 5) lies 3 across and 4 down, at
    // distance 5.
    TextureDraw::Circle(picture, 1, 1, 5, kInk);
    EXPECT_EQ(picture.At(6, 1), kInk);
    EXPECT_EQ(picture.At(4, 5), kInk);
    EXPECT_NE(picture.At(1, 1), kInk);
}
