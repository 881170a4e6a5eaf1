/*
 * Hands `fps` to the host once on start, and leaves the rate alone unless `isOnEditor` is set.
 */
#include "data/scene/SetFPS.h"

#include "data/ConfigManager.h"
#include "engine/scene/Fields.h"
#include "host/Host.h"

REGISTER_BEHAVIOUR(SetFPS);

void SetFPS::Describe(Fields& fields) { OPTIONAL_FIELDS(fps); }

void SetFPS::OnStart() {
    if (ConfigManager::isOnEditor) Host::Current().SetFrameRate(fps);
}
