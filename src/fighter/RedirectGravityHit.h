#pragma once

#include "engine/scene/Behaviour.h"

/// Marks the reach of a linked bomb in a template. The bomb finds its enemy by a ray, so the mark does nothing.
class RedirectGravityHit : public Behaviour {};
