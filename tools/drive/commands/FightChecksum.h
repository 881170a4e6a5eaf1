#pragma once

#include <cstdint>

class BaseCharacter;

/// Folds what a fight leaves each frame, every fighter's place, health and mana, into one number, so that two runs
/// that part in any of these part in their checksum.
class FightChecksum {
public:
    void Note(const BaseCharacter& fighter);
    uint64_t Value() const { return value; }

private:
    // FNV-1a, a word at a time.
    void Mix(float word);

    uint64_t value = 0xcbf29ce484222325;
};
