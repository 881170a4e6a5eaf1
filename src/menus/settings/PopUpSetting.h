#pragma once

#include "menus/PopUpBase2.h"

class Text;
class Toggle;

/// The three switches, which take effect and are stored at once, and the two fights that need no set-up.
class PopUpSetting : public PopUpBase2 {
public:
    static Ref<PopUpSetting> instance() { return Utils::Instance<PopUpSetting>(); }

    void Describe(Fields& fields) override;
    void Open() override;

    static void OnToggleBGM(bool isOn);
    static void OnToggleSFX(bool isOn);
    static void OnToggleHD(bool isOn);
    /// Brings the word beside a switch up to date.
    void OnClickToChangeText(int index) const;
    static void OpenPopUpCredits();
    static void OpenPopUpTraining();
    static void OpenPopUpWatch();

private:
    Ref<Toggle> tBGM, tSFX, tHD;
    /// Each switch, and its word at the same index.
    std::vector<Ref<Toggle>> checkbox;
    std::vector<Ref<Text>> text;
};
