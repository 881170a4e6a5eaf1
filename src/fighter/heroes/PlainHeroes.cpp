#include "engine/Engine.h"
#include "fighter/BaseCharacter.h"

// Heroes with a class of their own that fight by the common rules.
class Goku : public BaseCharacter {};
class GokuMaster : public BaseCharacter {};
class Reaper : public BaseCharacter {};
class Vegeta : public BaseCharacter {};
class Nappa : public BaseCharacter {};

REGISTER_BEHAVIOUR(Goku);
REGISTER_BEHAVIOUR(GokuMaster);
REGISTER_BEHAVIOUR(Reaper);
REGISTER_BEHAVIOUR(Vegeta);
REGISTER_BEHAVIOUR(Nappa);
