/*
 * Polls the source each frame and destroys the object when it is silent or gone, unless none
 * existed at creation.
 */
#include "match/audio/AutoDestroyAudio.h"

#include "engine/Engine.h"

REGISTER_BEHAVIOUR(AutoDestroyAudio);

void AutoDestroyAudio::Describe(Fields& fields) { OPTIONAL_FIELDS(aSrc); }

void AutoDestroyAudio::OnCreate() {
    if (!aSrc) aSrc = Get<SoundSource>();
    hadSource = aSrc != nullptr;
}

void AutoDestroyAudio::OnFrame() {
    if (aSrc ? !aSrc->IsPlaying() : hadSource) Object()->Destroy();
}
