#pragma once

#include "engine/audio/SoundSource.h"

/// Rewinds a source when its object is switched off.
class AutoResetAudio : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDeactivate() override;

private:
    /// By default the first at or below the object.
    Ref<SoundSource> audioSrc;
};
