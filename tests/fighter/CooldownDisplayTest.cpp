// What the player sees of a cooling skill: the overlay on its button and the dimmed icon on the HUD.
#include "data/ConfigManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fighter/controls/AnalogControlV2Right.h"
#include "fighter/controls/CharController.h"
#include "match/GameManager.h"
#include "match/hud/CharHud.h"
#include "skills/SkillData.h"
#include "support/Sparring.h"

namespace {

// Reaches the whole overlay from its fill image: the parent is what gets switched on and off, and
// the seconds are a text somewhere under that same parent. It holds a reference to the pad's
// handle, so the pad must outlive it.
struct Overlay {
    const Ref<Image>& fill;

    bool isShown() const { return fill->Object()->Parent()->IsActive(); }
    std::string seconds() const { return fill->Object()->Parent()->GetInChildren<Text>()->GetText(); }
};

TEST(CooldownDisplay, TheButtonCountsWholeSecondsUpwardAndHidesWhenReady) {
    Sparring ring("Goku", "Goku");
    BaseCharacter& me = *ring.caster;
    const AnalogControlV2Right& pad = *GameManager::instance()->charCtrl->actrlRightV2;
    // Slot 0 has to be equipped before `skillDataSmall` is read, and its type must be a throw
    // because the first row pairs its id with the throw overlay.
    me.ForceEquipSkillSlot(0);
    const SkillData& skill = *me.skillDataSmall;
    ASSERT_EQ(skill.type, "throw");
    const struct {
        std::string id;
        int overlay;
    } cases[] = {{skill.id, AnalogControlV2Right::kThrowCooldown},
                 {me.sonicId, AnalogControlV2Right::kSonicCooldown},
                 {"Heavy Attack", AnalogControlV2Right::kHeavyCooldown}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.id);
        // The fill is the share left of the record's full cooldown.
        ConfigManager::CONFIG_SmallSkillData.at(row.id).cooldown = 4;
        const Overlay overlay{At(pad.cooldowns, row.overlay)};
        // The cooldown given is 2 s, while the record says 4. After 0.5 s, 1.5 s are left: the
        // text rounds up to 2 and the fill is 1.5 / 4 = 0.375. A second later 0.5 s is left and
        // reads 1, and at 2.1 s the overlay is gone.
        me.AddSkillCooldown(row.id, 2);
        RunSeconds(0.5f);
        ASSERT_TRUE(overlay.isShown());
        EXPECT_EQ(overlay.seconds(), "2");
        EXPECT_NEAR(overlay.fill->Fill(), 1.5f / 4, 0.01f);
        RunSeconds(1);
        EXPECT_EQ(overlay.seconds(), "1");
        RunSeconds(0.6f);
        EXPECT_FALSE(overlay.isShown());
        EXPECT_FALSE(me.CheckSkillCoolingDown(row.id));
    }
}

TEST(CooldownDisplay, TheShieldIconStaysDimUntilTheBlastIsReady) {
    Sparring ring("Goku", "Goku");
    BaseCharacter& me = *ring.caster;
    const Ref<Image> icon = me.hud->imgShieldCD;
    EXPECT_EQ(icon->color.a, 1);
    // Halfway through this one-second cooldown the icon is at 0.3 alpha with some fill showing.
    // The second wait takes the total to 1.1 s, just past the end, when both must be back to their
    // resting values.
    me.AddSkillCooldown(me.sonicId, 1);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(icon->color.a, 0.3f);
    EXPECT_GT(me.hud->imgShieldCD1->Fill(), 0);
    RunSeconds(0.6f);
    EXPECT_EQ(icon->color.a, 1);
    EXPECT_EQ(me.hud->imgShieldCD1->Fill(), 0);
}

}  // namespace
