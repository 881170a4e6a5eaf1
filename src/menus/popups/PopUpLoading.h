#pragma once

#include "menus/PopUpBase2.h"

class Text;

/// The spinner that blocks all input during a wait. Show and hide it with `SetActive`: it never enters the popup
/// stack. Left on, it gives up by itself.
class PopUpLoading : public PopUpBase2 {
public:
    static Ref<PopUpLoading> instance() { return Utils::Instance<PopUpLoading>(); }
    /// Whether giving up also goes back. False holds for one time-out.
    bool isBackForm = true;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    /// What the sign says until it is hidden; then it says what its template does again.
    void SetMessage(const std::string& message) const;
    /// Turns a spinner for ever, in clockwise quarter steps.
    static Routine Rotate(Ref<SceneObject> spinner);

private:
    void TimeOut();

    Ref<SceneObject> imageLoading;
    Ref<Text> txtMessage;
    /// What the template's sign says.
    std::string pleaseWait;
};
