/*
 * Passes the configured maximum height to the host on start, unless `isOnEditor` is set.
 */
#include "data/scene/SetRez.h"

#include "data/ConfigManager.h"
#include "engine/scene/Registry.h"
#include "host/Host.h"

REGISTER_BEHAVIOUR(SetRez);

void SetRez::OnStart() {
    if (!ConfigManager::isOnEditor) Host::Current().SetRenderHeightCap(ConfigManager::maxScreenHeight);
}
