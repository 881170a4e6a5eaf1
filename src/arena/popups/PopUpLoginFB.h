#pragma once

#include <string>

#include "arena/ArenaTypes.h"
#include "menus/PopUpBase2.h"

class FormBase2;
class InputField;

/// Signs the player in, asks a new user for a name, and goes on to the screen that needed the user.
class PopUpLoginFB : public PopUpBase2 {
public:
    static Ref<PopUpLoginFB> instance() { return Utils::Instance<PopUpLoginFB>(); }

    /// Opened, once, after a login that began on the home screen.
    static inline Ref<FormBase2> formToOpen;

    void Describe(Fields& fields) override;
    void OnActivate() override;
    /// Swallows every key.
    bool ProcessKey(Key) override { return true; }
    void LoginDevice() { Login(AuthMethod::device, "device"); }
    void LoginFacebook() { Login(AuthMethod::fb, "fb"); }
    void OnFinishLogin(bool isSuccessful, bool isNewUser);
    void ApplyNameAccount();

private:
    void Login(AuthMethod method, const std::string& methodWord);
    void Finish(const std::string& name, bool mayRename);

    Ref<InputField> inputField;
    std::string loginType;
};
