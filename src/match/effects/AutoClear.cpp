/*
 * Empties the ribbon on activation, before the object's new run draws on it.
 */
#include "match/effects/AutoClear.h"

#include "engine/Engine.h"
#include "engine/render/TrailRibbon.h"

REGISTER_BEHAVIOUR(AutoClear);

void AutoClear::OnActivate() { Get<TrailRibbon>()->Clear(); }
