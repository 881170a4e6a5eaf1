#pragma once

#include <string>

/// One prize that a draw could give.
struct CubeComponentInfo {
    /// The kinds of prize, as the cubes' tables name them. `kPack` is an amount of a currency.
    static constexpr const char* kPotion = "potion";
    static constexpr const char* kPack = "gacha_pack";
    static constexpr const char* kHero = "character";
    static constexpr const char* kExpFragment = "fragExp";
    static constexpr const char* kHeroFragment = "heroFrag";

    std::string key;
    std::string type;
    std::string nameDisplay;
    int weight = 0;
    /// The rolls that win it, both ends included; none when the end is below the start.
    int startWeight = 0, endWeight = 0;
    /// What was given in place of a hero who was owned already.
    int expDuplicated = 0;

    bool IsItem() const { return type == kPotion || type == kExpFragment || type == kHeroFragment; }
};
