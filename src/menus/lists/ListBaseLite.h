#pragma once

#include "engine/scene/Behaviour.h"

/// Marks a list whose screen fills the rows itself.
class ListBaseLite : public Behaviour {};
