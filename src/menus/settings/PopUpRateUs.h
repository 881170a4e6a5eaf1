#pragma once

#include "menus/PopUpBase2.h"

/// Asks for a rating in the app's store.
class PopUpRateUs : public PopUpBase2 {
public:
    static Ref<PopUpRateUs> instance() { return Utils::Instance<PopUpRateUs>(); }

    void Describe(Fields& fields) override;
    /// Uses up one of the save's `surveysLeft`. Does nothing when none is left, or before the tutorial is over.
    /// It waits while another popup or a notice is on screen, so that each is read in turn, and while the player is
    /// away from the screen where it was asked.
    void Open() override;
    void OnClickRate();

private:
    Routine OpenInTurn(Ref<FormBase2> askedOn);
};
