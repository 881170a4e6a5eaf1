/*
 * Registers the group and describes its planes as an optional field.
 */
#include "match/maps/scenery/WavePlaneGroup.h"

#include "engine/Engine.h"
#include "match/maps/scenery/WavePlane.h"

REGISTER_BEHAVIOUR(WavePlaneGroup);

void WavePlaneGroup::Describe(Fields& fields) { OPTIONAL_FIELDS(planes); }
