/*
 * Places colliders from text and checks what casts, overlaps and contacts report. Casts and
 * overlaps are asked with no frame run in between, while contacts need frames and are counted in
 * the diary of a Probe.
 */
#include "engine/collision/Collision.h"

#include "engine/scene/Probe.h"

namespace {

Ref<Collider> Place(const std::string& yaml) { return Template::PlaceText(yaml)->Get<Collider>(); }

}  // namespace

TEST(Collision, CastsComeNearestFirstAndSeeThisStepsMoves) {
    const Ref<Collider> far = Place("{position: [9, 0], CircleCollider: {radius: 1}}");
    const Ref<Collider> near = Place("{position: [50, 0], layer: Wall, BoxCollider: {size: [2, 2]}}");
    near->SetPosition({4, 0, 0});

    const std::vector<CastHit> hits = Collision::CastRayAll({0, 0}, {2, 0});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, near);
    EXPECT_EQ(hits[0].point, Vec2(3, 0));
    EXPECT_FLOAT_EQ(hits[1].distance, 8);
    EXPECT_EQ(Collision::CastRay({0, 0}, {1, 0}, 20, ~LayerMask::Of({"Wall"})).collider, far);
    EXPECT_FALSE(Collision::CastRay({0, 0}, {1, 0}, 2.9f));
    EXPECT_EQ(Collision::CastRay({4, 0}, {0, 1}).distance, 0);
    // The cast box spans y 0.9 to 1.9 and so just catches the wall, whose top is at 1. Its right
    // side starts at 0.5 and the wall at 3, hence 2.5.
    EXPECT_FLOAT_EQ(Collision::CastBox({0, 1.4f}, {1, 1}, {1, 0}).distance, 2.5f);
}

TEST(Collision, ShapesFollowAMirroredScaleAndCirclesHaveNoCorners) {
    const Ref<Collider> box = Place("{scale: [-2, 1], BoxCollider: {offset: [1, 0], size: [1, 1]}}");
    EXPECT_EQ(box->Bounds(), (Box{{-3, -0.5f}, {-1, 0.5f}}));
    // The box's corner at (-1, 0.5) is 0.8 away on both axes, about 1.13 in all and out of reach.
    // From the second centre it is 0.6 on both, about 0.85.
    EXPECT_TRUE(Collision::OverlapCircle({-0.2f, 1.3f}, 1).empty());
    EXPECT_EQ(Collision::OverlapCircle({-0.4f, 1.1f}, 1).size(), 1u);
}

TEST(Collision, ContactFiresOnEnterAndAgainAfterReenablingOrANewOffset) {
    const Ref<Collider> listener = Place("{name: a, BoxCollider: {}, Probe: {}}");
    const Ref<Collider> other = Place("{BoxCollider: {}}");
    const auto contactsAfterAWhile = [] {
        // The diary is never cleared here, so the count is a running total; an overlap that merely
        // lasts adds nothing.
        RunFrames(3);
        return std::ranges::count(Probe::diary, "a.contact");
    };
    EXPECT_EQ(contactsAfterAWhile(), 1);
    other->SetEnabled(false);
    other->SetEnabled(true);
    EXPECT_EQ(contactsAfterAWhile(), 2);
    listener->SetOffset({0.1f, 0});
    EXPECT_EQ(contactsAfterAWhile(), 3);
}
