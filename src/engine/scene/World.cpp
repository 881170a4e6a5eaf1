/*
 * Runs the frame and answers searches over the placed objects. Step sets the clock first, then
 * goes through scene loading, the systems of each phase, the pending starts, the steps and the
 * destruction in a fixed order that the rest of the engine builds on. Stage holds the objects;
 * kept here are only the focus flag, the game time still owed to fixed steps and the table of
 * systems.
 */
#include "engine/scene/World.h"

#include <map>

#include "engine/core/Error.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Time.h"

namespace {

bool hasFocus = true;
/// Game time that no fixed step has covered yet.
double fixedTimeOwed = 0;

std::map<std::string_view, void (*)()>& SystemsOf(FramePhase phase) {
    // Created on first use, so that libraries can register while static variables are still being
    // initialized. The size relies on End being the last phase.
    static std::array<std::map<std::string_view, void (*)()>, static_cast<size_t>(FramePhase::End) + 1> systems;
    return systems[static_cast<size_t>(phase)];
}

void RunSystems(FramePhase phase) {
    for (const auto& [name, system] : SystemsOf(phase)) Shielded(name, system);
}

// Compares whole names from the end: for "Row/Label", the object Label leaves "Row/", and its
// parent must then match "Row". "MyLabel" leaves "My", which has no slash, and fails.
bool PathEndsWith(const SceneObject& object, std::string_view path) {
    if (!path.ends_with(object.Name())) return false;
    path.remove_suffix(object.Name().size());
    if (path.empty()) return true;
    return path.ends_with('/') && object.RawParent() &&
           PathEndsWith(*object.RawParent(), path.substr(0, path.size() - 1));
}

SceneObject* Search(SceneObject& object, std::string_view path, bool activeOnly) {
    // An inactive object hides its whole subtree from this search.
    if (activeOnly && !object.IsActive()) return nullptr;
    if (PathEndsWith(object, path)) return &object;
    for (const auto& child : object.RawChildren()) {
        if (SceneObject* found = Search(*child, path, activeOnly)) return found;
    }
    return nullptr;
}

int CountWithin(const SceneObject& object) {
    int count = 1;
    for (const auto& child : object.RawChildren()) count += CountWithin(*child);
    return count;
}

}  // namespace

void World::Step(float realSeconds) {
    Time::realDelta_ = realSeconds > 0 ? realSeconds : 0;
    // The cap comes before the scale: a frame of 0.5 s at scale 2 gives 0.1 * 2 = 0.2 s of game
    // time, while real time moves by the full 0.5 s.
    Time::delta_ = std::min(Time::realDelta_, Time::kMaxDelta) * Time::scale_;
    Time::realNow_ += Time::realDelta_;
    Time::now_ += Time::delta_;
    ++Time::frameCount_;

    Stage& stage = Stage::Get();
    Shielded("scene load", Scenes::Advance);
    RunSystems(FramePhase::Input);
    stage.RunPendingStarts();
    RunFixedSteps();
    RunSystems(FramePhase::Pointer);
    // Starts run again here, so that behaviours added during the fixed steps or by the pointer
    // systems are started before the frame step.
    stage.RunPendingStarts();
    stage.RunStep(Stage::FrameStep);
    Scheduler::ResumeDue(false);
    stage.RunStep(Stage::AnimateStep);
    stage.RunStep(Stage::LateStep);
    RunSystems(FramePhase::Layout);
    stage.FinishDestruction();
    RunSystems(FramePhase::End);
}

void World::RunFixedSteps() {
    // Delta reads as the fixed length while the steps run, and gets the frame's value back
    // afterwards. With nothing owed, a frame of 0.05 s runs two steps of 0.02 s and carries about
    // 0.01 s over to the next.
    const float frameDelta = std::exchange(Time::delta_, Time::kFixedDelta);
    for (fixedTimeOwed += frameDelta; fixedTimeOwed >= Time::kFixedDelta; fixedTimeOwed -= Time::kFixedDelta) {
        ++Time::fixedStepCount_;
        Stage::Get().RunStep(Stage::FixedStep);
        RunSystems(FramePhase::Contacts);
        Scheduler::ResumeDue(true);
    }
    Time::delta_ = frameDelta;
}

void World::SetFocus(bool focus) {
    // The flag changes before anyone is told, so HasFocus already gives the new value inside
    // OnFocus. Setting the same value again tells nobody.
    if (std::exchange(hasFocus, focus) == focus) return;
    for (const Ref<Behaviour>& behaviour : Stage::Get().RunningBehaviours()) {
        // An earlier OnFocus may have destroyed a behaviour later in the list.
        if (behaviour) Stage::Call(*behaviour, [&] { behaviour->OnFocus(focus); });
    }
}

bool World::HasFocus() { return hasFocus; }

void World::Quit() {
    Stage& stage = Stage::Get();
    Stage::Notify(stage.RunningBehaviours(), &Behaviour::OnQuit);
    // The scene goes first, because its farewells lean on the persistent managers.
    stage.DestroyAll(Stage::Home::Scene);
    stage.DestroyAll(Stage::Home::Persistent);
    Scenes::Forget();
    stage.FinishDestruction();
    fixedTimeOwed = 0;
}

std::vector<Ref<SceneObject>> World::Roots() { return Stage::Get().PlacedRoots(); }

Ref<SceneObject> World::Find(std::string_view path) {
    // All roots are searched for an active match first, so one under the last root wins over an
    // inactive one under the first.
    for (const bool activeOnly : {true, false}) {
        for (const Ref<SceneObject>& root : Roots()) {
            if (SceneObject* found = Search(*root, path, activeOnly)) return found;
        }
    }
    return nullptr;
}

int World::ObjectCount() {
    int count = 0;
    for (const Ref<SceneObject>& root : Roots()) count += CountWithin(*root);
    return count;
}

void World::Call(Behaviour& behaviour, const std::function<void()>& callback) { Stage::Call(behaviour, callback); }

bool World::AddSystem(FramePhase phase, std::string_view name, void (*system)()) {
    // The map keeps a view of the name, whose text must therefore outlive it. A name already taken
    // in the phase keeps its first system, and the result is false.
    return SystemsOf(phase).emplace(name, system).second;
}
