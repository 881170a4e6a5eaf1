#include "galaxy/team/SlotHeroMyTeamGalaxy.h"

#include "engine/Engine.h"
#include "engine/ui/Toggle.h"

REGISTER_BEHAVIOUR(SlotHeroMyTeamGalaxy);

void SlotHeroMyTeamGalaxy::Describe(Fields& fields) {
    REQUIRED_FIELDS(activeHero, iconHero, addHero, lockHero);
    // A slot that is tapped as a button has no toggle.
    OPTIONAL_FIELDS(soltHero);
}
