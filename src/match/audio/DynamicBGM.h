#pragma once

#include "engine/audio/SoundSource.h"

/// Plays a piece of music as an intro and then a loop; the source's own `loop` makes it repeat.
class DynamicBGM : public Behaviour {
public:
    Ref<SoundSource> audioSource;
    Ref<Sound> acIntro;
    Ref<Sound> acLoop;

    void Describe(Fields& fields) override;
    void Play();

private:
    Routine PlayIntroThenLoop();
};
