/*
 * Pins down the order in which the engine calls a behaviour back, and what becomes of objects,
 * scenes and signal listeners when they are switched off or destroyed. The life-cycle and scene
 * tests make probes, step the world and compare the diary that all probes share. Taking the diary
 * empties it, so an expectation covers only what came after the last taking. A hook stored under
 * an event's name runs right after that event is noted, which lets a test act from inside a
 * callback.
 */
#include "engine/scene/Probe.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"

REGISTER_BEHAVIOUR(Probe);

TEST(LifeCycle, ActivationRunsInsideTheCallParentFirstAndCreatesOnce) {
    const Ref<SceneObject> root =
        Template::PlaceText("{name: a, active: false, Probe: {}, children: [{name: b, Probe: {}}]}");
    RunFrames();
    EXPECT_EQ(Probe::TakeDiary(), "");

    root->SetActive(true);
    // The second call finds the root active already and must add nothing to the diary.
    root->SetActive(true);
    EXPECT_EQ(Probe::TakeDiary(), "a.create a.on b.create b.on");
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(Probe::TakeDiary(), "a.off b.off a.on b.on");
}

TEST(LifeCycle, ADisabledBehaviourIsCreatedButDoesNotRun) {
    const Ref<Probe> probe = Template::PlaceText("{name: a, Probe: {enabled: false}}")->Get<Probe>();
    RunFrames();
    probe->SetEnabled(true);
    EXPECT_EQ(Probe::TakeDiary(), "a.create a.on");
}

TEST(LifeCycle, AFrameStartsInSceneOrderThenSteps) {
    Probe::Make("b");
    // b is made first, so only this move can put a ahead of it in each phase.
    Probe::Make("a")->Object()->MoveToFirst();
    Probe::TakeDiary();
    RunFrames();
    EXPECT_EQ(Probe::TakeDiary(), "a.start b.start a.fixed b.fixed a.frame b.frame a.late b.late");
}

TEST(LifeCycle, DestructionWaitsForTheEndOfTheFrameAndEmptiesEveryHandle) {
    const Ref<Probe> probe = Probe::Make("a");
    probe->hooks["frame"] = [&] { probe->Object()->Destroy(); };
    RunFrames();
    // The late step still runs after the destruction was asked for; off and destroy follow it.
    EXPECT_TRUE(Probe::TakeDiary().ends_with("a.frame a.late a.off a.destroy"));
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Name(), Error);
}

TEST(LifeCycle, AMethodKeepsItsThisAfterDestroyingItselfAtOnce) {
    const Ref<Probe> probe = Probe::Make("a");
    // The probe, and this hook stored inside it, must outlast the callback: after DestroyNow the
    // hook still calls Note, which reads the name and the map of hooks.
    probe->hooks["frame"] = [self = probe.Pointer()] {
        self->Object()->DestroyNow();
        self->Note("after");
    };
    RunFrames();
    EXPECT_TRUE(Probe::TakeDiary().ends_with("a.frame a.off a.destroy a.after"));
}

TEST(LifeCycle, AnErrorEndsOnlyItsOwnCallback) {
    ExpectEngineErrors(1);
    const Ref<Probe> faulty = Probe::Make("a", SceneObject::Create("root"));
    faulty->hooks["frame"] = [&] {
        faulty->number = 1;
        // `other` was never set, so this line raises the error. The assignment before it stands,
        // and the probe still gets its late step.
        faulty->other->number = 2;
    };
    Probe::Make("b");
    RunFrames();
    EXPECT_TRUE(Probe::TakeDiary().ends_with("a.frame b.frame a.late b.late"));
    EXPECT_EQ(faulty->number, 1);
    EXPECT_TRUE(Errors::Last().starts_with("root/a (Probe)"));
}

TEST(LifeCycle, GameTimeIsScaledAndCappedWhileRealTimeRunsOn) {
    Probe::Make("a");
    Time::SetScale(0.5f);
    World::Step(3);
    // Three seconds at half speed would be 1.5 of game time; the cap leaves 0.05, in which two
    // fixed steps fit.
    EXPECT_FLOAT_EQ(Time::Now(), 0.05f);
    EXPECT_FLOAT_EQ(Time::RealNow(), 3);
    EXPECT_EQ(std::ranges::count(Probe::diary, "a.fixed"), 2);
}

TEST(Scenes, AHeldLoadWaitsThenDeactivatesAllBeforeDestroyingAny) {
    Resources::Override("Scenes/Next.yaml", "children: [{name: c, Probe: {}}]");
    Probe::Make("a");
    Probe::Make("b");
    const Ref<SceneObject> kept = SceneObject::Create("kept");
    kept->KeepAcrossScenes();

    const auto load = Scenes::LoadInBackground("Next");
    load->Hold(true);
    RunFrames(10);
    // However many frames pass, a held load stays at 0.9 and puts nothing into the world.
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(World::Find("c"));

    Probe::TakeDiary();
    load->Hold(false);
    RunFrames();
    EXPECT_TRUE(Probe::TakeDiary().starts_with("a.off b.off a.destroy b.destroy c.create c.on c.start"));
    EXPECT_TRUE(load->IsDone() && kept);
    EXPECT_EQ(Scenes::CurrentName(), "Next");
}

// A second run of the game in the same process must not find the first run's scene already in place.
TEST(Scenes, QuittingLeavesNoSceneAndDropsALoadOnItsWay) {
    Resources::Override("Scenes/Next.yaml", "children: [{name: c, Probe: {}}]");
    Scenes::Load("Next");
    RunFrames();
    // Next is in place by now and a second load of it is held back, so quitting has both a scene
    // and a waiting load to clear away.
    Scenes::LoadInBackground("Next")->Hold(true);
    RunFrames();

    World::Quit();
    EXPECT_EQ(Scenes::CurrentName(), "");
    EXPECT_FALSE(Scenes::IsLoading());
    EXPECT_FALSE(World::Find("c"));
}

TEST(Signal, ListenersMayReenterAndDieWithTheirOwner) {
    Signal<int> signal;
    std::vector<int> heard;
    const Ref<SceneObject> owner = SceneObject::Create("owner");
    // Emit(0) notes 0 and emits 1 from within: this listener notes 1 and returns, and the owned
    // one notes 11. Then the owner dies and the list is cleared, so the outer emission finds
    // nobody left and 10 is never noted.
    signal.Connect([&](int depth) {
        heard.push_back(depth);
        if (depth > 0) return;
        signal.Emit(1);
        owner->DestroyNow();
        signal.Clear();
    });
    signal.Connect(owner, [&](int depth) { heard.push_back(depth + 10); });
    signal.Emit(0);
    EXPECT_EQ(heard, (std::vector{0, 1, 11}));
}

TEST(Transform, WorldRotationIgnoresAMirrorAndReparentingKeepsThePlace) {
    const Ref<SceneObject> parent = Template::PlaceText(
        "{position: [1, 0], scale: [-2, 2], children: [{name: c, position: [1, 1], rotation: 30}]}");
    const Ref<SceneObject> child = parent->Find("c");
    // The parent's place plus the scaled local one: 1 + 1 * -2 = -1 and 0 + 1 * 2 = 2.
    EXPECT_EQ(child->Position(), Vec3(-1, 2, 0));
    EXPECT_NEAR(child->Euler().z, 30, 1e-3f);
    child->SetParent(nullptr);
    EXPECT_EQ(child->Position(), Vec3(-1, 2, 0));
    // Without a parent, the child has to carry the mirrored scale itself to look the same.
    EXPECT_EQ(child->LocalScale(), Vec3(-2, 2, 1));
}
