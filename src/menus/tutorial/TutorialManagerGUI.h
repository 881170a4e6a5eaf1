#pragma once

#include <string>

#include "data/Utils.h"
#include "menus/tutorial/TutEventGUI.h"
#include "menus/tutorial/TutorialActionGUI.h"

class BoxedMask;

/// The menu tutorial. Screens report to it without asking whether a tutorial runs; the menu scene always holds one.
class TutorialManagerGUI : public Behaviour {
public:
    static Ref<TutorialManagerGUI> instance() { return Utils::Instance<TutorialManagerGUI>(); }

    bool isOn = false;
    /// What the current step waits for.
    TutorialActionGUI listeningTutAction = TutorialActionGUI::None;
    /// Empty while no tutorial is current.
    std::string currentTutId;
    /// None until the first dialog shows.
    Ref<SceneObject> dialogBox;
    Ref<BoxedMask> focusBox;

    /// The player did something. Does nothing outside the menus.
    static void OnFinishAction(TutorialActionGUI action);
    static bool isTutDone(const std::string& tutId);
    static bool isEventHandled(TutEventIdGUI id) { return isTutDone(EnumName(id)); }
    /// Records a tutorial as finished; it works outside the menus too.
    static void FinishTutorial(const std::string& tutId, bool forceNextTut);

    /// Starts the next tutorial that is due.
    void TryShowNextTut();
    /// May start an event tutorial.
    void HandleEvent(TutEventConGUI e);

private:
    void _OnFinishAction(TutorialActionGUI action);
};
