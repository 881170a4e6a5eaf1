#pragma once

#include <string>

#include "data/HeroSprite.h"
#include "engine/core/Json.h"

class CardHero;

/// The save's galaxy team, slot by slot, and how the campaign's screens draw its heroes.
class GalaxyTeam {
public:
    static Json Heroes();
    static int Size() { return Heroes().Count(); }
    /// A hero id, or the word for an empty or a locked slot.
    static std::string Slot(int slot) { return Heroes()[slot].ToString(); }
    static bool HasHero(int slot);
    static float Health(int slot);
    static bool WasRevived(int slot);
    static bool IsAlive(int slot) { return HasHero(slot) && Health(slot) > 0; }
    /// Alive, or down with its one revive still to come.
    static bool CanFightOn(int slot) { return HasHero(slot) && (Health(slot) > 0 || !WasRevived(slot)); }
    static int CountSlots(bool (*test)(int slot));

    /// The rating with no opponent and none of a run's effects.
    static int PowerOf(const std::string& heroId);
    /// Gives the card the look of its slot: a hero's, empty or locked. Tells whether there is a hero to fill in.
    static bool ShowSlot(CardHero& card, int slot);
    /// Fills those of the card's parts that it has.
    static void ShowHero(CardHero& card, const std::string& heroId, HeroSprite picture);
    static std::string ClassIconPath(const std::string& heroId);
};
