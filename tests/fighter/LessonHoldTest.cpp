/*
 * Closes a fighter's gates with `Hold`, opens one of them, and compares what the fighter then
 * manages with what that gate should allow. `TryEverything` makes the same three attempts for
 * every row, so a gate that opens too much shows up as well as one that opens too little. The
 * gates saved before the first hold are what `Release` puts back.
 */
#include <functional>

#include "fighter/Duel.h"

namespace {

/// What came of a dash toward -4 from -2, a climb to the top and a charge of the beam.
struct Outcome {
    float x;
    bool climbed, charged;
};

// The attempts run in a fixed order on one fighter. The place reached by the dash is noted before
// the climb, and the fighter is put back on the ground before it charges.
Outcome TryEverything(const Duel& duel) {
    BaseCharacter& fighter = *duel.caster;
    Duel::Place(duel.caster, -2);
    fighter.DashTo({-4, GameManager::height0, 0}, false, false);
    RunSeconds(1);
    const float x = fighter.Position().x;
    fighter.ToZone(2);
    RunSeconds(0.6f);
    const bool climbed = fighter.heightLevel() == 2;
    Duel::Place(duel.caster, -2);
    fighter.StartChargingMedium();
    const bool charged = fighter.isChargingMedium;
    // The charge is cancelled and given three frames to end, so the next row does not begin with a
    // fighter still charging.
    fighter.CancelMedium();
    RunFrames(3);
    return {x, climbed, charged};
}

}  // namespace

TEST(LessonHold, AHeldFighterDoesOnlyWhatTheStepOpensAndAllOnceReleased) {
    const Duel duel;
    duel.Equip(1);
    BaseCharacter& fighter = *duel.caster;
    const FighterGates before = fighter.Gates();
    // A row expects the x after the dash, then the climb, then the charge. A held dash stays at
    // -2, a dash toward -4 stops at -3 when that is the limit, and an open one arrives.
    const struct {
        const char* name;
        std::function<void()> open;
        Outcome expected;
    } cases[] = {
        {"nothing", [] {}, {-2, false, false}},
        {"the beam", [&] { fighter.AllowSkill(1); }, {-2, false, true}},
        {"the top height", [&] { fighter.AllowHeight(2); }, {-2, true, false}},
        {"dashes up to -3", [&] { fighter.AllowDashesBetween(-3, -1); }, {-3, false, false}},
        {"dashes anywhere", [&] { fighter.AllowDashesAcross(); }, {-4, false, false}},
        {"released", [&] { fighter.Release(before); }, {-4, true, true}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Each row starts from a full hold, so what the row before had opened is closed again.
        fighter.Hold();
        row.open();
        const Outcome outcome = TryEverything(duel);
        EXPECT_NEAR(outcome.x, row.expected.x, 0.05f);
        EXPECT_EQ(outcome.climbed, row.expected.climbed);
        EXPECT_EQ(outcome.charged, row.expected.charged);
        fighter.Release(before);
    }
}
