/*
 * Hashes four floats of a fighter by their bit patterns, so the order of the calls counts too.
 */
#include "drive/commands/FightChecksum.h"

#include <bit>

#include "fighter/BaseCharacter.h"

void FightChecksum::Note(const BaseCharacter& fighter) {
    for (const float word : {fighter.Position().x, fighter.Position().y, fighter.health(), fighter.mana()}) Mix(word);
}

void FightChecksum::Mix(float word) { value = (value ^ std::bit_cast<uint32_t>(word)) * 0x100000001b3; }
