#pragma once

#include "engine/core/Ref.h"

class Particles;

/// Starts or stops an effect that a body may lack, and leaves it alone when it is already as asked.
void SetPlaying(const Ref<Particles>& effect, bool isPlaying);
/// Activates such an effect and plays it from its start.
void Replay(const Ref<Particles>& effect);
