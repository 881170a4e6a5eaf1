/*
 * Registers the behaviour and its one optional reference, and does nothing more.
 */
#include "match/utility/TakeDifChildren.h"

#include "engine/Engine.h"

REGISTER_BEHAVIOUR(TakeDifChildren);

void TakeDifChildren::Describe(Fields& fields) { OPTIONAL_FIELDS(targ); }
