#pragma once

#include "menus/FormBase2.h"

class Button;
class Tween;

/// The choice between the galaxy, versus and the arena. The locks that show at its activation decide what opens.
class FormFight : public FormBase2 {
public:
    static Ref<FormFight> instance() { return Utils::Instance<FormFight>(); }

    void Describe(Fields& fields) override;
    void OnActivate() override;

    /// Resumes the run in progress, or leads to where the next one begins.
    static void OpenFormGalaxy2();
    void OpenFormVersus() const;
    void OpenFormArena2() const;

private:
    void ShowLocks() const;

    Ref<Button> btnArena;
    /// Shown while entry to the arena is switched off, and while it is on.
    Ref<SceneObject> lockArenaPerma, lockArenaNormal;
    /// The arena's, the galaxy's (which never shows) and versus mode's.
    std::vector<Ref<SceneObject>> locks;
    std::vector<Ref<Tween>> listTweenAlpha, listTweenPosition;
};
