#pragma once

#include "menus/PopUpBase2.h"

class Text;

/// The credits and the version. Closing it closes the settings beneath it too.
class PopUpCredits : public PopUpBase2 {
public:
    static Ref<PopUpCredits> instance() { return Utils::Instance<PopUpCredits>(); }

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Close() override;

private:
    Ref<Text> txtVersion;
};
