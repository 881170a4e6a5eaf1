/*
 * Plays two clips in turn on one source, timed by the intro's length.
 */
#include "match/audio/DynamicBGM.h"

#include "engine/Engine.h"

REGISTER_BEHAVIOUR(DynamicBGM);

void DynamicBGM::Describe(Fields& fields) {
    REQUIRED_FIELDS(audioSource, acIntro, acLoop);
    ACTIONS(Play);
}

void DynamicBGM::Play() {
    // Else an earlier wait would cut the new intro short.
    StopRoutines();
    Run(PlayIntroThenLoop());
}

Routine DynamicBGM::PlayIntroThenLoop() {
    audioSource->clip = acIntro;
    audioSource->Play();
    co_await Wait::Seconds(acIntro->Length());
    audioSource->clip = acLoop;
    audioSource->Play();
}
