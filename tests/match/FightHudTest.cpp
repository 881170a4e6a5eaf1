/*
 * Checks two pieces of the fight display: the trail behind the health bar and the charge panel.
 * The first is driven alone on a canvas of its own, the second inside a sparring match, because
 * the panel reads the caster's skill data.
 */
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "match/GameManager.h"
#include "match/hud/CharHud.h"
#include "match/hud/PowerMult.h"
#include "menus/ProgressBar.h"
#include "support/Sparring.h"

namespace {

TEST(FightHud, TheTrailHoldsTheHealthFromBeforeARunOfHitsThenSlides) {
    const Ref<CharHud> hud =
        Template::PlaceText("Canvas: {mode: Screen}\nchildren: [{use: Match/Hud}]")->GetInChildren<CharHud>();
    const auto hit = [&](float from, float to) {
        hud->FadeHP(from, false);
        hud->progHP->SetProgress(to);
    };
    RunSeconds(1);
    hit(1, 0.6f);
    RunSeconds(0.5f);
    hit(0.6f, 0.4f);
    RunSeconds(0.66f);
    // The second hit renews the wait and keeps the older start: 1.16 seconds after the first hit
    // the trail still stands at 1, not at 0.6.
    EXPECT_EQ(hud->hpFade.image->Fill(), 1);
    RunSeconds(2.5f);
    EXPECT_NEAR(hud->hpFade.image->Fill(), 0.4f, 0.01f);

    hit(0.4f, 0.1f);
    // With `true` the trail jumps at once to the bar's own progress of 0.1; the 0 passed here is
    // not what it shows.
    hud->FadeHP(0, true);
    EXPECT_EQ(hud->hpFade.image->Fill(), 0.1f);
}

TEST(FightHud, TheChargePanelChangesBetweenTiersAndTheSpreadBar) {
    Sparring ring("Goku", "Goku");
    SkillData skill = *ring.caster->skillDataSmall;
    // The fighter points at a local copy, so that `maxMult` can be changed without touching shared
    // data. The copy is destroyed before `ring`, which is why the old pointer goes back at the
    // end.
    const SkillData* const equipped = std::exchange(ring.caster->skillDataSmall, &skill);
    PowerMult& panel = *GameManager::instance()->uiPowerMult;
    const auto tier = [&](int index) { return panel.Object()->FindDeep(Format("Tier{}", index))->Get<Image>(); };

    skill.maxMult = 5;
    panel.Show("kame");
    for (const int level : {1, 2}) panel.SetLevel(level);
    EXPECT_TRUE(tier(0)->color.a > 0 && tier(1)->color.a > 0 && tier(2)->color.a == 0);
    ring.game.Run("expect active Marks/Mark0\nexpect inactive Marks/Mark1");
    const float tierWidth = tier(0)->Get<UiRect>()->Width();
    panel.Hide();

    // A maximum of 5 was shown as separate tiers; 12 turns the panel into one wider bar with a
    // two-digit count and no marks.
    skill.maxMult = 12;
    panel.Show("throw");
    panel.SetLevel(7);
    EXPECT_EQ(tier(1)->color.a, 0);
    EXPECT_GT(tier(0)->Get<UiRect>()->Width(), tierWidth);
    ring.game.Run(Format("expect text {}/Count x07\nexpect inactive Marks/Mark0", panel.Name()));
    ring.caster->skillDataSmall = equipped;
}

}  // namespace
