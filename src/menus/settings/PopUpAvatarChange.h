#pragma once

#include "menus/PopUpBase2.h"

/// Tells how to come by more avatars.
class PopUpAvatarChange : public PopUpBase2 {
public:
    void Describe(Fields& fields) override;
    void OnClickToOk() { Close(); }
};
