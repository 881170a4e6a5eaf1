/*
 * Writes the app's version into the credits once, at creation, and passes each close on to the
 * settings, which must exist by then.
 */
#include "menus/settings/PopUpCredits.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "host/Host.h"
#include "menus/settings/PopUpSetting.h"

REGISTER_BEHAVIOUR(PopUpCredits);

void PopUpCredits::Describe(Fields& fields) {
    PopUpBase2::Describe(fields);
    REQUIRED_FIELDS(txtVersion);
}

void PopUpCredits::OnCreate() { txtVersion->SetText("Version " + Host::AppVersion()); }

void PopUpCredits::Close() {
    PopUpBase2::Close();
    PopUpSetting::instance()->Close();
}
