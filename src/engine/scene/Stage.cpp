/*
 * Keeps the object trees by home and drives their behaviours through starting, stepping and
 * destruction. A running behaviour waits for `RunPendingStarts`, which enlists it in the step
 * lists that `RunStep` walks. Callbacks run through `Call`, so an error is reported and the walk
 * goes on, and the walks allow for callbacks that change the tree. Destroyed objects and removed
 * behaviours move to `remains_`, where their memory lasts until `FinishDestruction`.
 */
#include "engine/scene/Stage.h"

#include "engine/core/Error.h"

Stage& Stage::Get() {
    // Never freed: at exit, behaviours would outlive the class-wide state that their destructors touch.
    static Stage& stage = *new Stage;
    return stage;
}

void Stage::Report(const Behaviour& behaviour, const std::exception& error) {
    Errors::Report(Format("{} ({})", behaviour.object_->Path(), behaviour.ClassName()), error.what());
}

void Stage::Notify(const std::vector<Ref<Behaviour>>& behaviours, void (Behaviour::*notice)()) {
    for (const Ref<Behaviour>& behaviour : behaviours) {
        if (behaviour) Call(*behaviour, [&] { (*behaviour.*notice)(); });
    }
}

// Templates and staged trees are left out, so their behaviours are neither started nor listed as
// running.
std::vector<Ref<SceneObject>> Stage::PlacedRoots() {
    std::vector<Ref<SceneObject>> placed;
    for (const Home home : {Home::Scene, Home::Persistent}) {
        for (const auto& root : RootsOf(home)) placed.emplace_back(root.get());
    }
    return placed;
}

void Stage::CollectRunning(const SceneObject& object, bool unstartedOnly, std::vector<Ref<Behaviour>>& found) {
    // An inactive object ends the branch, since nothing below it can be active. Parents come
    // before their children.
    if (!object.active_) return;
    for (const auto& behaviour : object.behaviours_) {
        if (behaviour->running_ && !(unstartedOnly && behaviour->started_)) found.emplace_back(behaviour.get());
    }
    for (const auto& child : object.children_) CollectRunning(*child, unstartedOnly, found);
}

std::vector<Ref<Behaviour>> Stage::RunningBehaviours() {
    std::vector<Ref<Behaviour>> running;
    for (const Ref<SceneObject>& root : PlacedRoots()) CollectRunning(*root, false, running);
    return running;
}

void Stage::Enlist(Behaviour& behaviour) {
    // A behaviour joins no step list before its start; `RunPendingStarts` enlists it again once
    // `started_` is set.
    if (!behaviour.started_) {
        startsPending_ = true;
        return;
    }
    for (int step = 0; step < Behaviour::kStepKinds; ++step) {
        if (!behaviour.class_->steps[step]) continue;
        // The slot is the index in the list, which lets `Delist` find the entry without a search.
        behaviour.stepSlots_[step] = static_cast<int>(steps_[step].behaviours.size());
        steps_[step].behaviours.push_back(&behaviour);
    }
}

void Stage::Delist(Behaviour& behaviour) {
    for (int step = 0; step < Behaviour::kStepKinds; ++step) {
        // Resetting the slot to -1 makes a second call harmless. The entry is nulled, not erased,
        // so the other slots stay right.
        const int slot = std::exchange(behaviour.stepSlots_[step], -1);
        if (slot < 0) continue;
        steps_[step].behaviours[slot] = nullptr;
        steps_[step].hasGaps = true;
    }
}

void Stage::RunPendingStarts() {
    // The flag is cleared before collecting, so an `OnStart` that brings in new behaviours sets it
    // again and causes another round. The loop ends after a round that adds none.
    while (std::exchange(startsPending_, false)) {
        std::vector<Ref<Behaviour>> pending;
        for (const Ref<SceneObject>& root : PlacedRoots()) CollectRunning(*root, true, pending);
        for (const Ref<Behaviour>& behaviour : pending) {
            // An earlier `OnStart` of this round may have destroyed this behaviour or switched it
            // off; it then stays unstarted.
            if (!behaviour || !behaviour->running_) continue;
            // Set before `Enlist`, which would otherwise just ask for another round, and before
            // `OnStart`, so that a failing start is not repeated.
            behaviour->started_ = true;
            Enlist(*behaviour);
            Call(*behaviour, [&] { behaviour->OnStart(); });
        }
    }
}

void Stage::CloseGaps(Step step) {
    StepList& list = steps_[step];
    if (!std::exchange(list.hasGaps, false)) return;
    std::erase(list.behaviours, nullptr);
    int slot = 0;
    // Erasing shifts the later entries: with slot 1 of three empty, the behaviour in slot 2 moves
    // to slot 1.
    for (Behaviour* behaviour : list.behaviours) behaviour->stepSlots_[step] = slot++;
}

void Stage::RunStep(Step step) {
    static constexpr void (Behaviour::*kCallbacks[])() = {&Behaviour::OnFixedStep, &Behaviour::OnFrame,
                                                          &Behaviour::OnAnimate, &Behaviour::OnLateFrame};
    // GCC 12's bounds sanitizer miscompiles a call straight through an element of the array.
    const auto callback = kCallbacks[step];
    CloseGaps(step);
    const std::vector<Behaviour*>& list = steps_[step].behaviours;
    // A behaviour enlisted during the walk lands past `count` and first runs in the next walk.
    // Indexing allows for the vector growing, and a null is one delisted since the gaps were
    // closed.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        if (Behaviour* behaviour = list[i]) Call(*behaviour, [&] { (behaviour->*callback)(); });
    }
}

void Stage::Destroy(const std::vector<Ref<SceneObject>>& objects) {
    std::vector<Ref<SceneObject>> dying;
    for (const Ref<SceneObject>& object : objects) {
        // The mark drops duplicates in the list as well as objects that an outer call is already
        // destroying.
        if (object && !std::exchange(object->dying_, true)) dying.push_back(object);
    }
    for (const Ref<SceneObject>& object : dying) {
        if (object) object->RefreshActive();
    }
    for (const Ref<SceneObject>& object : dying) {
        // Runs while the trees are still attached, so a farewell callback can still reach parents
        // and children.
        if (object) Notify(object->GetAllInChildren<Behaviour>(), &Behaviour::Retire);
    }
    for (const Ref<SceneObject>& object : dying) {
        if (!object) continue;
        const Ref<SceneObject> parent = object->Parent();
        // Ownership moves to `remains_` instead of ending, so a callback still on the stack does
        // not lose its object. The parent was noted first because detaching parts the two.
        remains_.push_back(object->Detach());
        object->CutLifelines();
        if (parent) parent->NotifyChildrenChanged();
    }
}

void Stage::DestroyAll(Home home) {
    // A farewell callback may make new objects, which belong to the scene that is going.
    while (!RootsOf(home).empty()) {
        std::vector<Ref<SceneObject>> roots;
        // Copied first, because `Destroy` takes roots out of this very list.
        for (const auto& root : RootsOf(home)) roots.emplace_back(root.get());
        Destroy(roots);
    }
}

void Stage::RemoveNow(Behaviour& behaviour) {
    // Switched off and retired while still attached to its object, and taken from the object's
    // list last.
    behaviour.SetEnabled(false);
    Call(behaviour, [&] { behaviour.Retire(); });
    behaviour.StopRoutines();
    Delist(behaviour);
    behaviour.CutLifeline();

    auto& siblings = behaviour.object_->behaviours_;
    const auto place = std::ranges::find(siblings, &behaviour, &std::unique_ptr<Behaviour>::get);
    // The move leaves a null in the list, so the erase that follows frees nothing.
    remains_.push_back(std::move(*place));
    siblings.erase(place);
}

void Stage::FinishDestruction() {
    while (!doomedObjects_.empty() || !doomedBehaviours_.empty()) {
        // Callbacks may doom more while this runs. They add to the fresh, empty list left by the
        // exchange, and the outer loop takes those in its next round.
        for (const Ref<Behaviour>& behaviour : std::exchange(doomedBehaviours_, {})) {
            if (behaviour) RemoveNow(*behaviour);
        }
        Destroy(std::exchange(doomedObjects_, {}));
    }
    // Memory is freed only after the last farewell callback of these rounds has returned.
    remains_.clear();
}

void Stage::Enter(SceneObject& scene) {
    std::vector<Ref<Behaviour>> waking;
    for (const Ref<SceneObject>& root : scene.Children()) {
        // All the roots are placed and marked active before any behaviour is notified, so a waking
        // callback finds the whole scene there. Roots that are switched off are placed but not
        // woken.
        root->Join(root->Detach(), nullptr, Home::Scene);
        if (root->activeSelf_) root->MarkActive(true, waking);
    }
    // Its children have moved out by now, so destroying the container takes none of the new roots
    // with it.
    scene.DestroyNow();
    Notify(waking, &Behaviour::RefreshRunning);
}
