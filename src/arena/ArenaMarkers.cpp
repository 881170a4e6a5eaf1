#include "engine/scene/Registry.h"

// Components that a scene may carry to mark an object; they have no behaviour.
class UserArena : public Behaviour {};
class MPCharController : public Behaviour {};

REGISTER_BEHAVIOUR(UserArena);
REGISTER_BEHAVIOUR(MPCharController);
