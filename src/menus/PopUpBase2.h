#pragma once

#include "menus/FormBase2.h"

/// A screen that shows over the current form. It is on the menu root's stack from `Open` to `Close`.
class PopUpBase2 : public FormBase2 {
public:
    /// It hides the home screen, and the top bar shows above it. Other popups cover the top bar.
    bool isFullScreen = false;
    /// Opened, once, when this popup closes.
    Ref<PopUpBase2> backPopUp;

    void Describe(Fields& fields) override;
    void Open() override;
    void Close() override;

protected:
    void OnBackKey() override { Close(); }
    /// One that opened by itself, not at the player's touch or key, takes no touch for a moment: a touch then was
    /// aimed at what was under it.
    void TakeTouchesOnceSeen();
    void OnFinished_twnAlpha_form() override;
};
