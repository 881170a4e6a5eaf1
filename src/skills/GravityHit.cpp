/*
 * Registers the behaviour and makes its link a required field.
 */
#include "skills/GravityHit.h"

#include "engine/scene/Fields.h"
#include "skills/SkillBomb_Zeus.h"

REGISTER_BEHAVIOUR(GravityHit);

void GravityHit::Describe(Fields& fields) { REQUIRED_FIELDS(ab); }
