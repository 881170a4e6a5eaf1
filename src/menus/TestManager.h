#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

/// The match's hidden keypad. In a test build, the host's `debugAccessCode` unlocks the debug tools; without that
/// setting nothing does.
class TestManager : public Behaviour {
public:
    void Describe(Fields& fields) override;
    /// A digit that takes the entry out of the code clears the entry.
    void OnClickSecretButton(int index);

private:
    void Unlock();

    /// The match's button, shown once the tools are unlocked.
    Ref<SceneObject> btnDebugMenu;
    std::string enteredCode;
};
