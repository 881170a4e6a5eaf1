#pragma once

#include <string>

#include "engine/core/Countdown.h"
#include "engine/scene/Behaviour.h"
#include "match/tutorial/SavedGates.h"
#include "match/tutorial/TutorialAction.h"

class BaseCharacter;
class BoxedMask;
class HandTarget;
class Json;
class Tween;
class TweenAlpha;

/// Runs the scripted lessons inside a match. The fighters and the HUD report what the player does; a report that no
/// step waits for is ignored.
class TutorialManager : public Behaviour {
public:
    /// None until a tutorial has been started in this scene.
    static Ref<TutorialManager> instance() { return instance_; }
    static inline Ref<TutorialManager> instance_;

    /// A tutorial is chosen and has not ended.
    bool isOn = false;
    std::string currentTutId;
    TutorialAction listeningTutAction = TutorialAction::None;
    /// The beam hits counted for `Hit3Times`.
    int kameHitTimes = 0;
    /// While it is not -1 the match does not wind slow motion back.
    float currentSlomoDuration = -1;
    /// The foe that the first-launch tutorial brings in near its end.
    Ref<BaseCharacter> hellPortal;
    Ref<HandTarget> hand;
    Ref<BoxedMask> focusBox;
    SavedGates gates;

    void Describe(Fields& fields) override;
    void OnFrame() override;
    void OnCreate() override { instance_ = this; }

    static bool IsTutorialOn() { return instance() && instance()->isOn; }
    static bool IsAwaiting(TutorialAction tutAction) {
        return IsTutorialOn() && instance()->listeningTutAction == tutAction;
    }
    static bool isTutDone(const std::string& tutId);

    /// Chooses the next tutorial that is due, and tells whether there is one.
    bool TryShowNextTut();
    void ShowTut(const std::string& tutId);
    static void OnFinishAction(TutorialAction tutAction);
    /// Records the tutorial as done and restores the match, if it is the one that runs.
    static void FinishTutorial(std::string tutId);
    void OnDialogNext();
    void OnControlSelectorFadedOut() const;
    /// The computer stays still this long, and then plays again.
    void HoldFoeFire(float seconds) { foeHoldsFire = seconds; }

private:
    /// The match's own call to fight goes first, then the lesson's title, and only then its first dialog.
    Routine Introduce(std::string tutId);
    void ReleaseFoe();
    Json Dialogs() const;
    /// False when the dialog was passed over or the tutorial was given up.
    bool ShowDialog(int dialogIndex);
    void ShowHand(const Json& dialog) const;
    void Await(TutorialAction action);
    void Speak(const Json& dialog);
    void Abandon();
    void DelayFinishAction(float delay);
    void FinishAction();

    /// Of the title, and of the whole panel.
    Ref<Tween> twnAlpha_main, twnScale_main, twnAlpha_tut;
    /// Of the panel that `SelectControl` shows; a scene whose tutorials have no such step needs none.
    Ref<TweenAlpha> twnControlSelector;
    int currentDialogIndex = -1;
    Countdown curFinishActionDelay;
    Countdown foeHoldsFire;
};
