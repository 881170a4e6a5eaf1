/*
 * Starts one sound per activation, once the delay has run down over the frames, and keeps its
 * source so that switching the object off can fade it.
 */
#include "match/audio/AutoAudio.h"

#include "engine/Engine.h"

REGISTER_BEHAVIOUR(AutoAudio);

void AutoAudio::Describe(Fields& fields) {
    OPTIONAL_FIELDS(clips, clip, delay, volume, prio, syncPos, randomPitch, useFadeOut, fadeOutTime, fadeMult);
}

void AutoAudio::OnActivate() {
    played = false;
    currentDelay = delay;
}

void AutoAudio::OnFrame() {
    if (currentDelay > 0) currentDelay -= Time::Delta();
    if (!played && currentDelay <= 0) Play();
}

void AutoAudio::OnDeactivate() {
    if (useFadeOut) AudioManager::FadeOut(src, fadeOutTime * fadeMult);
}

void AutoAudio::Play() {
    // Set before the clip check, so an object without a clip does not try again each frame.
    played = true;
    if (!clips.empty()) clip = Random::Cosmetic().Pick(clips);
    if (!clip) return;
    src = AudioManager::Play(clip, false, syncPos ? Position() : Vec3(0), volume, 0, nullptr, prio);
    if (src && !randomPitch.empty()) src->pitch = Random::Cosmetic().Float(At(randomPitch, 0), At(randomPitch, 1));
}
