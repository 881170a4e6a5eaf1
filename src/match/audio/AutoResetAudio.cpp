/*
 * Looks up a source once at creation and rewinds it at each deactivation; without one,
 * deactivation does nothing.
 */
#include "match/audio/AutoResetAudio.h"

#include "engine/Engine.h"

REGISTER_BEHAVIOUR(AutoResetAudio);

void AutoResetAudio::Describe(Fields& fields) { OPTIONAL_FIELDS(audioSrc); }

void AutoResetAudio::OnCreate() {
    if (!audioSrc) audioSrc = Object()->GetInChildren<SoundSource>();
}

void AutoResetAudio::OnDeactivate() {
    if (audioSrc) audioSrc->SetPlayPosition(0);
}
