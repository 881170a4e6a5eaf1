/*
 * Builds miniature maps and cameras from YAML and checks where scenery, grass, drifting objects,
 * the water's mirror and the test camera end up. The tests move a camera, object or key state, run
 * frames so that the components react, and then read positions and sizes back. Expected values
 * follow from the numbers in the templates, so a change to one needs the other worked out again.
 */
#include "engine/input/InputFeed.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "match/camera/CameraFollow.h"
#include "match/maps/EnvironmentManager.h"
#include "support/Frames.h"

namespace {

Ref<CameraFollow> PlaceCamera() {
    return Template::PlaceText(R"(
position: [0, -0.3, -10]
Camera: {size: 3}
TweenCameraSize: {enabled: false}
TweenAlpha: {enabled: false}
CameraFollow: {twnAlpha_camDim: $self}
)")
        ->Get<CameraFollow>();
}

// Far has a rate and height limits of its own and is the layer to measure. The other four layers
// share Rest, and both walls are the map object itself.
Ref<SceneObject> PlaceMap() {
    return Template::PlaceText(R"(
EnvironmentManager:
  wallLeft: $self
  wallRight: $self
  mapWidth: 4
  grassContainer: $Grass
  envSRs: [$Rock]
  farLayer: {object: $Far, rateX: 0.5, minY: 1, maxY: 3}
  midLayer: {object: $Rest}
  nearLayer: {object: $Rest}
  nearerLayer: {object: $Rest}
  nearestLayer: {object: $Rest}
children:
  - {name: Far, position: [0, 0, 60]}
  - {name: Rest}
  - {name: Grass}
  - {name: Rock, SpriteRenderer: {size: [2, 2]}}
)");
}

TEST(Maps, SceneryFollowsTheCameraExceptInACloseUp) {
    const Ref<CameraFollow> camera = PlaceCamera();
    const Ref<SceneObject> map = PlaceMap();
    RunFrames();

    camera->SetPosition({8, 1.95f, -10});
    RunFrames();
    // At rateX 0.5 a camera at x = 8 puts the layer at x = 4.
    EXPECT_TRUE(Near(map->Find("Far")->Position(), Vec3(4, 2, 60)));
    // With a half-height of 3 at 16:9 the view reaches about 5.3 to either side of x = 8. Its left
    // edge near 2.7 leaves out the rock, which spans -1 to 1.
    EXPECT_FALSE(map->Find("Rock")->IsActive());

    camera->hitLevel = 2;
    camera->SetPosition({0, -0.3f, -10});
    RunFrames();
    // The camera is back at x = 0, but during the close-up the layer keeps the 4 it had. Once
    // hitLevel is 0 it catches up without a further camera move.
    EXPECT_FLOAT_EQ(map->Find("Far")->Position().x, 4);

    camera->hitLevel = 0;
    RunFrames();
    EXPECT_TRUE(Near(map->Find("Far")->Position(), Vec3(0, 0, 60)));
    EXPECT_TRUE(map->Find("Rock")->IsActive());
}

TEST(Maps, GrassIsSownPastBothEndsWithNoTwoNeighboursAlike) {
    const Ref<SceneObject> map = PlaceMap();
    EnvironmentManager::instance()->placeGrass();
    const std::vector<Ref<Mesh>> tufts = map->Find("Grass")->GetAllInChildren<Mesh>();
    // Stops the test here, since front() and back() on an empty vector are undefined.
    ASSERT_FALSE(tufts.empty());
    EXPECT_FLOAT_EQ(tufts.front()->Position().x, -5);
    // With a mapWidth of 4 the sowing starts at -5, and its last tuft may fall anywhere from about
    // 4.7 to 5.
    EXPECT_NEAR(tufts.back()->Position().x, 4.85f, 0.151f);
    EXPECT_EQ(std::ranges::adjacent_find(tufts, {}, [](const Ref<Mesh>& tuft) { return tuft->sprite; }), tufts.end());
}

TEST(Maps, PassingThingsWrapAround) {
    const struct {
        const char* yaml;
        float x;
    } cases[] = {
        {"{position: [-16.1, 0], FloatingCloud: {moveSpeed: 5}}", 15.9f},
        {"{position: [17.95, 0], EnvFlyBy: {moveSpeed: 5}}", -18},
        {"{position: [-17.95, 0], EnvFlyBy: {moveSpeed: -5}}", 18},
        {"{position: [30, 0], EnvFlyBy: {moveSpeed: 0}}", 30},
    };
    // The cloud keeps its overshoot: -16.1 + 32 = 15.9. A fly-by is put exactly on the opposite
    // edge, 18 or -18, on the side its direction calls for. One without speed is left alone, even
    // at 30.
    for (const auto& [yaml, x] : cases) {
        const Ref<SceneObject> thing = Template::PlaceText(yaml);
        RunFrames();
        EXPECT_NEAR(thing->Position().x, x, 1e-4f) << yaml;
    }
}

TEST(Maps, WaterMirrorsWhatStandsAboveItsLineAtTheChosenQuality) {
    const Ref<SceneObject> stage = Template::PlaceText(R"(
children:
  - {name: View, position: [3, 0, -10], Camera: {size: 3}}
  - {name: Water, WaterFX: {m_targetCamera: $View, m_qualityLevel: E_LOW, m_yPosition: -2}}
)");
    RunFrames();
    const Ref<Camera> mirror = stage->Find("Water")->Get<Camera>();
    // The low quality gives a 160 by 90 picture. The mirror camera sees 1.2 times the view's size
    // (3 * 1.2 = 3.6), takes its x from the view and its y from the water line.
    EXPECT_EQ(mirror->Picture()->Size(), Vec2(160, 90));
    EXPECT_FLOAT_EQ(mirror->size, 3.6f);
    EXPECT_EQ(Flat(mirror->Position()), Vec2(3, -2));

    const Ref<Mesh> surface = stage->Find("Water/WaterPlane")->Get<Mesh>();
    EXPECT_NEAR(surface->Bounds().max.y, -2, 1e-4f);
    EXPECT_FLOAT_EQ(surface->uvs.front().y, 1);
}

TEST(Maps, TheTestCameraMovesByKeysWithinItsBoundsAndAnInsetKeepsItsZoom) {
    Template::PlaceText(R"(
children:
  - {name: Test, position: [14, 3.9, -10], Camera: {size: 3}, CameraController: {}}
  - {name: Inset, Camera: {size: 1}, CopyCam: {target: $Test}}
)");
    const Ref<Camera> test = World::Find("Test")->Get<Camera>(), inset = World::Find("Inset")->Get<Camera>();
    struct Case {
        std::vector<Key> down, up;
        Vec3 position;
        float size;
    };
    // W wins over S, and A over D; 0.2 s moves 0.4 and zooms by 1.
    const Case cases[] = {{{Key::W, Key::S, Key::D, Key::I}, {}, {14.4f, 4, -10}, 2},
                          {{Key::A, Key::O}, {Key::W, Key::I}, {14, 3.6f, -10}, 3},
                          {{}, {Key::A, Key::S, Key::O}, {14.4f, 3.6f, -10}, 3}};
    // Keys stay down from case to case. In the first, y would reach 3.9 + 0.4 = 4.3 but stops at
    // the bound of 4. In the second, D is still held while A takes x back to 14, and S, held since
    // the first, lowers y to 3.6. In the third, D alone is left and moves x to 14.4 again.
    for (const Case& c : cases) {
        for (const Key key : c.down) InputFeed::KeyDown(key);
        for (const Key key : c.up) InputFeed::KeyUp(key);
        InputFeed::BeginFrame();
        RunSeconds(0.2f);
        EXPECT_TRUE(Near(test->Object()->Position(), c.position)) << test->Object()->Position().x;
        EXPECT_NEAR(test->size, c.size, 1e-4f);
        EXPECT_NEAR(inset->size, c.size, 1e-4f);
    }
}

}  // namespace
