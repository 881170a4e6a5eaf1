#pragma once

#include "menus/PopUpBase2.h"

class InputField;
class Text;
class Tween;

/// Redeems a gift code for the signed-in player.
class PopUpGiftCode : public PopUpBase2 {
public:
    static Ref<PopUpGiftCode> instance() { return Utils::Instance<PopUpGiftCode>(); }

    void Describe(Fields& fields) override;
    /// With nobody signed in, the login comes first.
    void Open() override;
    void OnChange() const;
    void OnClickOK();
    void ShowError(int error) const;

private:
    Ref<InputField> ifCode;
    Ref<Text> txtError;
    Ref<Tween> twnColor_error;
};
