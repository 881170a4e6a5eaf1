#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiContext.h"
#include "engine/ui/UiRect.h"
#include "fighter/controls/AnalogControlV2Right.h"
#include "fighter/controls/CharController.h"
#include "match/GameManager.h"
#include "match/camera/FightFraming.h"
#include "support/Frames.h"
#include "support/Sparring.h"

namespace {

/// A view 16 by 9 around the origin, whose lowest 200 of 720 pixels are taken by controls.
const Box kView = Box::Around({0, 0}, {16, 9});
const Box kClear{{0, 200}, {1280, 720}};
/// Past the numbers' pop, and most of the way up their rise.
constexpr float kRisenAWhile = 0.4f;

TEST(FightFraming, FitMovesTheLeastAndWidensOnlyWhatTheFiguresNeed) {
    struct Case {
        Box figures;
        Vec2 shift;
        float zoom;
    };
    // The clear room starts 200 / 720 of the height up: at y -2 for this view, 6.5 units tall.
    const Case cases[] = {
        {{{-2, -1}, {2, 2}}, {0, 0}, 1},
        {{{-2, -3}, {2, 0}}, {0, -1}, 1},
        {{{6, 0}, {9, 1}}, {1, 0}, 1},
        // 8 units tall in a room of 6.5 widens by 16 / 13; the room then starts at -2.4615 and is lowered to -3.
        {{{-1, -3}, {1, 5}}, {0, -0.53846f}, 16.0f / 13},
        // Beyond the widest picture, 12 units tall, whose room runs from -2.6667 to 6: too wide is centred across,
        // too tall is centred up and down.
        {{{-20, -2}, {20, 2}}, {0, 0}, 12.0f / 9},
        {{{-1, -3}, {1, 11}}, {0, 2.3333f}, 12.0f / 9},
    };
    for (const Case& c : cases) {
        const Camera::Framing framing = FightFraming::Fit(kView, c.figures, kClear, 12);
        EXPECT_NEAR(framing.shift.x, c.shift.x, 1e-3f);
        EXPECT_NEAR(framing.shift.y, c.shift.y, 1e-3f);
        EXPECT_NEAR(framing.zoom, c.zoom, 1e-4f);
    }
}

Box OnScreen(const BaseCharacter& fighter) {
    const Box world = FightFraming::DrawnFigure(fighter);
    return {Camera::Main()->WorldToScreen(world.min), Camera::Main()->WorldToScreen(world.max)};
}

TEST(FightFraming, AFighterHighAboveTheOtherLeavesBothWholeAndClearOfThePads) {
    Sparring ring("Goku", "Hulk");
    GameManager& match = *GameManager::instance();
    for (const int level : {0, 1, 2}) {
        Sparring::Place(ring.target, 3, level);
        RunSeconds(2);
        const std::vector<Box> pads = match.charCtrl->ScreenBoxes();
        ASSERT_FALSE(pads.empty());
        for (const Ref<BaseCharacter>& fighter : {match.char0, match.char1}) {
            const Box figure = OnScreen(*fighter);
            EXPECT_TRUE(kWholeScreen.Contains(figure.min) && kWholeScreen.Contains(figure.max)) << level;
            for (const Box& pad : pads) EXPECT_FALSE(pad.Intersects(figure)) << level;
        }
    }
}

/// A part that reaches far above its fighter, as a summoned weapon might.
class TallPart : public Renderer {
public:
    void Draw(DrawList&) override {}

protected:
    std::optional<Box> LocalBounds() const override { return Box{{-1, 0}, {1, kHeight}}; }

private:
    static constexpr float kHeight = 30;
};

/// Gives the fighter's figure a tall part while the frame animates, after the framing's first look.
class PartGiver : public Behaviour {
public:
    void OnAnimate() override {
        if (into && !std::exchange(given, true)) SceneObject::Create("Tall", into)->Add<TallPart>();
    }

    Ref<SceneObject> into;
    bool given = false;
};

TEST(FightFraming, APartThatJoinsTheFigureMidFrameIsFramedThatFrame) {
    Sparring ring("Goku", "Hulk");
    RunSeconds(1);
    const float before = Camera::Main()->framing.zoom;
    const Ref<PartGiver> giver = SceneObject::Create("Giver")->Add<PartGiver>();
    RunFrames(1);
    giver->into = ring.caster->modelContainer;
    RunFrames(1);
    ASSERT_TRUE(giver->given);
    EXPECT_GT(Camera::Main()->framing.zoom, before * 1.2f);
}

/// All that a control shows, glows included, in canvas units.
Box ShownBox(const SceneObject& control) {
    std::optional<Box> shown;
    for (const Ref<Graphic>& part : control.GetAllInChildren<Graphic>()) {
        if (!part->IsActive() || part->color.a <= 0) continue;
        const Box box = part->Get<UiRect>()->WorldBox();
        shown = shown ? Enclosing(*shown, box) : box;
    }
    return shown.value();
}

TEST(FightPads, NoTwoButtonsOverlapAtAnyGapWithTheTrueFormReady) {
    Sparring ring("Goku", "Hulk");
    AnalogControlV2Right& right = *GameManager::instance()->charCtrl->actrlRightV2;
    right.ShowButtonUlti(true);
    const std::vector<Ref<SceneObject>> buttons = right.Object()->Children();
    ASSERT_EQ(buttons.size(), 6u);
    for (const float gap : {0.0f, 30.0f, 60.0f}) {
        right.SetButtonGap(gap);
        for (size_t i = 0; i < buttons.size(); ++i) {
            for (size_t j = i + 1; j < buttons.size(); ++j) {
                EXPECT_FALSE(ShownBox(*buttons[i]).Intersects(ShownBox(*buttons[j])))
                    << gap << " " << buttons[i]->Name() << " " << buttons[j]->Name();
            }
        }
    }
}

TEST(DamageNumbers, AQuickRunOfHitsOnOneSpotShowsEachNumberApart) {
    Sparring ring("Goku", "Hulk");
    GameManager& match = *GameManager::instance();
    for (int hit = 0; hit < 4; ++hit) match.ShowDmgNumEffectAt(ring.target->Position(), 15, false, false);
    // Apart as they appear, and still apart once the pop is over and they have risen a while.
    for (const float later : {0.0f, kRisenAWhile}) {
        RunSeconds(later);
        std::vector<Box> numbers;
        for (const Ref<SceneObject>& shown : match.floatingTextContainer->Children()) {
            const Ref<Text> text = shown->Get<Text>();
            if (!shown->IsActive() || !text) continue;
            numbers.push_back(Box::Around(Flat(text->Position()), {text->PreferredWidth(), text->FontSize()}));
        }
        ASSERT_EQ(numbers.size(), 4u) << later;
        for (size_t i = 0; i < numbers.size(); ++i) {
            for (size_t j = i + 1; j < numbers.size(); ++j) {
                EXPECT_FALSE(numbers[i].Intersects(numbers[j])) << later << " " << i << j;
            }
        }
    }
}

TEST(DamageNumbers, ARunOfHitsHighUpStepsAsideUnderTheTopBars) {
    Sparring ring("Goku", "Hulk");
    GameManager& match = *GameManager::instance();
    const Vec3 high = Camera::Main()->ScreenToWorld({640, 480}) - kUp * GameManager::globalEffectOffsetY;
    for (int hit = 0; hit < 6; ++hit) match.ShowDmgNumEffectAt(high, 15, false, false);
    for (const Ref<SceneObject>& shown : match.floatingTextContainer->Children()) {
        const Ref<Text> text = shown->Get<Text>();
        if (!shown->IsActive() || !text) continue;
        EXPECT_LE(text->Position().y + text->FontSize() / 2, kScreenHeight - 170) << text->Position().y;
    }
}

}  // namespace
