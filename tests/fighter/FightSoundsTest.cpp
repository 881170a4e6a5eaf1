// The sounds of a fighter's moments that no blow or voice covers.
#include <functional>

#include "engine/audio/SoundSource.h"
#include "fighter/Duel.h"

namespace {

// Counts the shared sources that are playing the named clip at this moment, so a sound started
// twice gives 2. A source may have no clip, which is checked before its name is read.
int Playing(std::string_view clip) {
    int count = 0;
    for (const Ref<SoundSource>& source : World::Find("AudioManager/Shared")->GetAll<SoundSource>())
        count += source->IsPlaying() && source->clip && source->clip->Name() == clip;
    return count;
}

TEST(FightSounds, EachMomentStartsItsOwnSoundOnce) {
    struct Row {
        const char* moment;
        const char* clip;
        std::function<void(BaseCharacter&)> act;
    };
    // The moments act on one fighter in turn. The second freeze falls on a fighter already frozen
    // and must add no second sound. The knockdown waits out its flight inside the action, because
    // the count is taken straight after the action returns.
    const Row rows[] = {
        {"a dash", "Dash_1",
         [](BaseCharacter& f) {
             f.DashTo({f.Position().x - 2, GameManager::height0, 0}, true, false);
         }},
        {"a heal", "Heal", [](BaseCharacter& f) { f.AddHealth(10); }},
        {"a freeze, and more ice on the frozen", "Freeze",
         [](BaseCharacter& f) {
             f.ApplyDebuff_Frozen(1);
             f.ApplyDebuff_Frozen(2);
         }},
        {"a landing from a knockdown", "GroundHit",
         [](BaseCharacter& f) {
             f.PlayAnimGetHitKnockdown(true, 1);
             EXPECT_EQ(Playing("GroundHit"), 0) << "not while the fighter flies";
             while (f.isKnockdownFlying) RunFrames();
         }},
        {"a mate switched in", "Switch", [](BaseCharacter& f) { f.PlayAnimSwitchIn(); }},
    };
    const Duel duel;
    // At half health the heal has something to restore.
    duel.caster->SetHealth(100);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.moment);
        // Three seconds let the previous row's sound and movement end. The check for 0 that
        // follows makes sure a leftover sound is not counted as a new one.
        RunSeconds(3);
        ASSERT_EQ(Playing(row.clip), 0);
        row.act(*duel.caster);
        EXPECT_EQ(Playing(row.clip), 1);
    }
}

}  // namespace
