#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"

/// The points of a frame where the engine's other libraries do their work.
enum class FramePhase {
    /// First of all: input, finished downloads, the host's answers.
    Input,
    /// After each fixed step.
    Contacts,
    /// After the fixed steps, before the frame steps.
    Pointer,
    /// After the late steps.
    Layout,
    /// Last, once the frame's destruction is done: sound.
    End,
};

/// All placed objects, and the frame that drives them.
class World {
public:
    /// Runs one frame, drawing aside. Game time moves by at most `Time::kMaxDelta`, scaled.
    static void Step(float realSeconds);
    /// Tells every running behaviour.
    static void SetFocus(bool hasFocus);
    static bool HasFocus();
    /// `OnQuit` for every running behaviour; then all are deactivated and destroyed.
    static void Quit();

    /// The roots of the scene, then the persistent ones.
    static std::vector<Ref<SceneObject>> Roots();
    /// The first object whose slash path ends with `path`, an active one if there is one.
    static Ref<SceneObject> Find(std::string_view path);
    static int ObjectCount();

    /// Searches in scene order, inactive objects included. It walks the whole scene, so keep the result.
    template <class T>
    static Ref<T> FindFirst() {
        for (const Ref<SceneObject>& root : Roots()) {
            if (const Ref<T> found = root->GetInChildren<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    static std::vector<Ref<T>> FindAll() {
        std::vector<Ref<T>> all;
        for (const Ref<SceneObject>& root : Roots()) {
            for (const Ref<T>& found : root->GetAllInChildren<T>()) all.push_back(found);
        }
        return all;
    }

    /// Calls into one behaviour as the frame does: an error is reported with the object's path and goes no further.
    static void Call(Behaviour& behaviour, const std::function<void()>& callback);
    /// Systems of one phase run in the order of their names.
    static bool AddSystem(FramePhase phase, std::string_view name, void (*system)());

private:
    static void RunFixedSteps();
};

/// Written in a library's .cpp: `FRAME_SYSTEM(Contacts, FindContacts);`.
#define FRAME_SYSTEM(phase, function) \
    [[maybe_unused]] static const bool kSystem##function = World::AddSystem(FramePhase::phase, #function, function)
