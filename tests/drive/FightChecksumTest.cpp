/*
 * Takes two checksums of the caster in a duel, one before and one after a single small change, and
 * expects them to differ, so a field left out of the checksum fails under its own name.
 */
#include "drive/commands/FightChecksum.h"
#include "fighter/Duel.h"

// A replay is known to be the same run only through what its checksum folds in.
TEST(FightChecksum, EveryFieldOfAFighterThatItFoldsPartsTwoRuns) {
    struct Case {
        const char* field;
        std::function<void(BaseCharacter&)> change;
    };
    const Case cases[] = {
        {"place across",
         [](BaseCharacter& f) {
             f.SetPosition(f.Position() + Vec3{0.5f, 0, 0});
         }},
        {"height",
         [](BaseCharacter& f) {
             f.SetPosition(f.Position() + Vec3{0, 0.5f, 0});
         }},
        {"health", [](BaseCharacter& f) { f.SetHealth(f.health() - 1); }},
        {"mana", [](BaseCharacter& f) { f.SetMana(f.mana() - 1); }},
    };
    for (const Case& c : cases) {
        // A new duel for each case keeps one change from mixing with another.
        Duel duel;
        FightChecksum before, after;
        before.Note(*duel.caster);
        c.change(*duel.caster);
        after.Note(*duel.caster);
        EXPECT_NE(before.Value(), after.Value()) << c.field;
    }
}
