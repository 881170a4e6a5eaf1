#pragma once

#include "menus/PopUpBase2.h"

/// The spinner that blocks all input during a wait. Show and hide it with `SetActive`: it never enters the popup
/// stack. Left on, it gives up by itself.
class PopUpLoading : public PopUpBase2 {
public:
    static Ref<PopUpLoading> instance() { return Utils::Instance<PopUpLoading>(); }
    /// Whether giving up also goes back. False holds for one time-out.
    bool isBackForm = true;

    void Describe(Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;
    /// Turns a spinner for ever, in clockwise quarter steps.
    static Routine Rotate(Ref<SceneObject> spinner);

private:
    void TimeOut();

    Ref<SceneObject> imageLoading;
};
