/*
 * Registers the rotation field, which OnFrame sets anew each frame.
 */
#include "match/utility/KeepOrientation.h"

#include "engine/Engine.h"

REGISTER_BEHAVIOUR(KeepOrientation);

void KeepOrientation::Describe(Fields& fields) { OPTIONAL_FIELDS(rotation); }
