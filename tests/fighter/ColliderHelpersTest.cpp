// The small behaviours that lend an attack box more colliders or keep one in size.
#include "engine/collision/BoxCollider.h"
#include "engine/collision/CircleCollider.h"
#include "fighter/AttackBox.h"
#include "fighter/RedirectCollision.h"
#include "fighter/ScaleColWithTransform.h"
#include "skills/SkillData.h"
#include "support/Frames.h"
#include "support/Sparring.h"

namespace {

// The box's own collider stays at height 50, far from the target, so any damage has to arrive
// through the extra collider that names the box as its `targetAB`.
TEST(RedirectCollision, ASecondColliderStrikesForItsBoxOnlyWhileTheBoxIsLive) {
    Sparring ring("Goku", "Thor");
    SkillData skill;
    skill.id = "Test";
    skill.type = "throw";
    const Ref<SceneObject> boxObject = SceneObject::Create("Test");
    boxObject->Add<BoxCollider>();
    boxObject->SetPosition({0, 50, 0});
    const Ref<AttackBox> box = boxObject->Add<AttackBox>();
    box->damage = 10;
    box->SetOwner(ring.caster);
    box->SetSkillData(skill);

    const Ref<SceneObject> extra = SceneObject::Create("Extra");
    extra->Add<BoxCollider>();
    extra->SetPosition(ring.target->Position());
    extra->Add<RedirectCollision>()->targetAB = box;
    // The extra collider already touches the target here, so three frames without damage show that
    // contact alone is not enough.
    box->isHitEnabled = false;
    RunFrames(3);
    EXPECT_EQ(ring.Damage(), 0);
    // The collider has to leave and a frame has to pass before the box goes live. The next move
    // then makes a fresh contact, and three frames of it still cost 10 once, not 30.
    extra->SetPosition({0, 50, 0});
    RunFrames();
    box->isHitEnabled = true;
    extra->SetPosition(ring.target->Position());
    RunFrames(3);
    EXPECT_EQ(ring.Damage(), 10) << "once, as it came into contact";
}

TEST(ScaleColWithTransform, TheCircleFollowsTheHeightOfItsTarget) {
    const Ref<SceneObject> shape = SceneObject::Create("Shape");
    const Ref<ScaleColWithTransform> follower = shape->Add<ScaleColWithTransform>();
    follower->cirCol = shape->Add<CircleCollider>();
    follower->cirCol->radius = 3;
    RunFrames();
    EXPECT_EQ(follower->cirCol->radius, 3) << "with nothing to follow";
    follower->target = SceneObject::Create("Grower");
    follower->target->SetLocalScale({5, 2, 1});
    // The height is the y scale, so the radius becomes 2 x 0.75 = 1.5. The x scale of 5 would give
    // 3.75, and the old radius of 3 plays no part.
    follower->scaleRate = 0.75f;
    RunFrames();
    EXPECT_EQ(follower->cirCol->radius, 1.5f);
}

}  // namespace
