/*
 * Plays a crouch and checks that a limb keeps its foot in place and level while the hips turn,
 * shift and sink.
 */
#include "engine/animation/Animator.h"
#include "engine/scene/Resources.h"
#include "support/Frames.h"

TEST(Limb, AFootStaysPlantedAndFlatWhileTheHipsMove) {
    Resources::Override("Test.graph.yaml", R"yaml(
limbs: {step: [thigh, shin, foot]}
clips:
  Crouch: {keys: [[0, {step: [0, 0.3, 0], hips: [0, 0, -0.1]}], [0.2, {hips: [30, -0.2, -0.5]}]]}
)yaml");
    const auto root = Template::PlaceText(R"yaml(
Animator: {graph: Test}
children:
  - name: hips
    children:
      - name: thigh
        position: [0.1, 0]
        children: [{name: shin, position: [0, -0.5], children: [{name: foot, position: [0, -0.5]}]}]
)yaml");
    const Ref<SceneObject> foot = root->FindDeep("foot");
    for (int frame = 0; frame < 12; ++frame) {
        RunFrames();
        // The foot rests at x 0.1 and y -1. `step` moves it by 0.3, and the second key, which
        // names only the hips, leaves that standing.
        EXPECT_LT(Distance(Flat(foot->Position()), Vec2(0.4f, -1)), 1e-4);
        EXPECT_NEAR(foot->ToWorld(Vec3(1, 0, 0)).y, -1, 1e-4);
    }
}
