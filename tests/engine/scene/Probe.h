#pragma once

#include "support/Frames.h"

/// Notes each callback in a shared diary, and has one field of each sort for templates to set.
class Probe : public Behaviour {
public:
    /// What was noted since the last call, joined with blanks.
    static std::string TakeDiary() { return Join(std::exchange(diary, {}), " "); }
    static Ref<Probe> Make(const std::string& name, const Ref<SceneObject>& parent = nullptr) {
        return SceneObject::Create(name, parent)->Add<Probe>();
    }

    void Describe(Fields& fields) override {
        OPTIONAL_FIELDS(number, text, other, objects, onPoke);
        ACTIONS(Note);
    }
    void OnCreate() override { Note("create"); }
    void OnActivate() override { Note("on"); }
    void OnStart() override { Note("start"); }
    void OnFixedStep() override { Note("fixed"); }
    void OnContact(Ref<Collider>) override { Note("contact"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDeactivate() override { Note("off"); }
    void OnDestroy() override { Note("destroy"); }

    void Note(const std::string& event) {
        diary.push_back(Name() + "." + event);
        if (const auto hook = hooks.find(event); hook != hooks.end()) hook->second();
    }

    static inline std::vector<std::string> diary;
    std::map<std::string, std::function<void()>> hooks;
    float number = 0;
    std::string text;
    Ref<Probe> other;
    std::vector<Ref<SceneObject>> objects;
    Signal<> onPoke;
};
