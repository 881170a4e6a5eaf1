#pragma once

#include "engine/audio/SoundSource.h"

/// Destroys its object once the sound has stopped.
class AutoDestroyAudio : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    /// By default the object's own.
    Ref<SoundSource> aSrc;
    /// The manager takes a finished source away, perhaps before this has seen it stop.
    bool hadSource = false;
};
