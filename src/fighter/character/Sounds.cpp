/*
 * Plays a random clip from a list, either as a plain effect or as a voice. Cry chooses the male or
 * female list, and PlayVoice then sets the mixer group, pitch and volume on the source that
 * PlaySound returns.
 */
#include "engine/Engine.h"
#include "engine/audio/SoundSource.h"
#include "fighter/BaseCharacter.h"
#include "match/GameManager.h"
#include "match/audio/AudioManager.h"

namespace {
constexpr float kFemaleVolume = 0.35f;
}

Ref<SoundSource> BaseCharacter::PlaySound(const std::vector<Ref<Sound>>& acs) {
    if (acs.empty()) return nullptr;
    // Draws from Random::Cosmetic(), not from the Random::Game() that decides shot spread and
    // purges.
    return AudioManager::Play(Random::Cosmetic().Pick(acs));
}

void BaseCharacter::PlayVoice(const std::vector<Ref<Sound>>& acs) {
    const Ref<SoundSource> voice = PlaySound(acs);
    // An empty clip list gives no source, so there is nothing to adjust.
    if (!voice) return;
    voice->group = AudioManager::instance()->mixerGroupSFX_Voice;
    voice->pitch = voicePitch;
    voice->volume = isFemale ? kFemaleVolume : 1;
}

void BaseCharacter::Cry(const std::vector<Ref<Sound>>& male, const std::vector<Ref<Sound>>& female) {
    // Fighters with any other voice type stay silent.
    if (voiceType == VoiceType::Human) PlayVoice(isFemale ? female : male);
}

void BaseCharacter::PlayDyingVoice() { Cry(GameManager::instance()->acDie, GameManager::instance()->acDie_girl); }

void BaseCharacter::PlayGetHitLightVoice() {
    Cry(GameManager::instance()->acGetHitLight, GameManager::instance()->acGetHitLight_girl);
}

void BaseCharacter::PlayGetHitHeavyVoice() {
    Cry(GameManager::instance()->acGetHitHeavy, GameManager::instance()->acGetHitHeavy_girl);
}

void BaseCharacter::PlayGetHitMiniShield() { PlaySound(GameManager::instance()->acMiniShieldHit); }

void BaseCharacter::PlayTeleportSound() { PlaySound(GameManager::instance()->acTeleport); }
