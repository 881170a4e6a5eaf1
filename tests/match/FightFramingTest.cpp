#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiContext.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTree.h"
#include "fighter/controls/AnalogControlV2Right.h"
#include "fighter/controls/CharController.h"
#include "match/GameManager.h"
#include "match/camera/FightFraming.h"
#include "match/maps/EnvironmentManager.h"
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
        const Camera::Framing framing = FightFraming::Fit(kView, {&c.figures, 1}, kClear, {}, 12);
        EXPECT_NEAR(framing.shift.x, c.shift.x, 1e-3f);
        EXPECT_NEAR(framing.shift.y, c.shift.y, 1e-3f);
        EXPECT_NEAR(framing.zoom, c.zoom, 1e-4f);
    }
}

TEST(FightFraming, FitWidensAndMovesTheLeastThatClearsTheOverlays) {
    struct Case {
        Box figures[2];
        Box overlay;
        Vec2 shift;
        float zoom;
    };
    // The view of 16 by 9 units is 80 pixels a unit, its top at y 4.5 and its middle at x 0; the room is as above.
    const Case cases[] = {
        // Clear of a bar across the top's left half already: nothing moves.
        {{{{-6, -1}, {-4, 1}}, {{4, -1}, {6, 3}}}, {{0, 600}, {600, 720}}, {0, 0}, 1},
        // A head 0.2 into a bar 120 pixels deep lowers what is drawn by 0.2 and the 8 pixels kept around an overlay.
        {{{{-6, -1}, {-4, 1}}, {{4, -1}, {6, 3.2f}}}, {{640, 600}, {1280, 720}}, {0, 0.2f + 8 / 80.0f}, 1},
        // A narrow button over the middle: moving aside is shorter than moving down, and nothing widens.
        {{{{-6, -1}, {-4, 1}}, {{-0.5f, -1}, {-0.2f, 3.6f}}}, {{600, 600}, {680, 720}}, {-0.2f + 48 / 80.0f, 0}, 1},
    };
    for (const Case& c : cases) {
        const Camera::Framing framing = FightFraming::Fit(kView, c.figures, kClear, {&c.overlay, 1}, 12);
        EXPECT_NEAR(framing.shift.x, c.shift.x, 1e-3f);
        EXPECT_NEAR(framing.shift.y, c.shift.y, 1e-3f);
        EXPECT_NEAR(framing.zoom, c.zoom, 1e-4f);
    }
    // Both figures as tall as the room can hold leave no room for a bar above them: the picture widens until it does.
    const Box tall[] = {{{-6, -2}, {-4, 4.5f}}, {{4, -2}, {6, 4.5f}}};
    const Box bar{{0, 600}, {1280, 720}};
    const Camera::Framing widened = FightFraming::Fit(kView, tall, kClear, {&bar, 1}, 12);
    EXPECT_GT(widened.zoom, 1.05f);
    const float top = (tall[0].max.y - widened.shift.y) / (9 * widened.zoom) * 720 + 360;
    EXPECT_LE(top, 600 - 8 + 1e-2f);
}

TEST(FightFraming, FitNeverShowsPastTheBackdrop) {
    struct Case {
        Box figures;
        Box backdrop;
        Vec2 shift;
        float zoom;
    };
    const Case cases[] = {
        // A backdrop wider than the need changes nothing: the room's right edge at 8 moves to the figure's at 9.
        {{{6, 0}, {9, 1}}, {{-20, -8}, {20, 8}}, {1, 0}, 1},
        // A figure past a backdrop that ends at x 8.5 is cut: the picture's right edge stops at the backdrop's.
        {{{6, 0}, {9, 1}}, {{-20, -8}, {8.5f, 8}}, {0.5f, 0}, 1},
        // 14 units tall would widen to 12 of height; a backdrop 10 tall holds no more, centred on it.
        {{{-1, -3}, {1, 11}}, {{-20, -5}, {20, 5}}, {0, 0}, 10.0f / 9},
        // A figure under the room would lower the picture by 3, but the floor ends 1 below the view: it lowers by 1.
        {{{-2, -5}, {2, -3}}, {{-20, -5.5f}, {20, 8}}, {0, -1}, 1},
    };
    for (const Case& c : cases) {
        const Camera::Framing framing = FightFraming::Fit(kView, {&c.figures, 1}, kClear, {}, 12, c.backdrop);
        EXPECT_NEAR(framing.shift.x, c.shift.x, 1e-3f);
        EXPECT_NEAR(framing.shift.y, c.shift.y, 1e-3f);
        EXPECT_NEAR(framing.zoom, c.zoom, 1e-4f);
    }
}

/// The screen box of what the object shows: its drawn parts, a text by its letters.
std::optional<Box> ShownOnScreen(const SceneObject& object) {
    std::optional<Box> shown;
    for (const Ref<Graphic>& part : object.GetAllInChildren<Graphic>()) {
        if (!part->IsActive() || part->color.a <= 0) continue;
        Box box = UiQuery::ScreenBox(*part->Object());
        if (const Ref<Text> text = part->Object()->Get<Text>(); text && text == part) {
            if (text->GetText().empty()) continue;
            const Box local = part->Get<UiRect>()->LocalBox();
            const Vec2 size = glm::min(text->Typeset().Size(), local.Size());
            const Vec2 min = local.min + (local.Size() - size) * text->Align();
            box = TransformBox(UiTree::ContextOf(*part->Object()).toScreen * part->Object()->WorldMatrix(),
                               {min, min + size});
        }
        shown = shown ? Enclosing(*shown, box) : box;
    }
    return shown;
}

Box OnScreen(const BaseCharacter& fighter) {
    const Box world = FightFraming::DrawnFigure(fighter);
    return {Camera::Main()->WorldToScreen(world.min), Camera::Main()->WorldToScreen(world.max)};
}

TEST(FightFraming, EveryPairOfHeightsLeavesBothWholeAndClearOfThePadsAndTheOverlays) {
    Sparring ring("Goku", "Hulk");
    GameManager& match = *GameManager::instance();
    match.ShowCombo(12);
    const std::vector<Box> pads = match.charCtrl->ScreenBoxes();
    ASSERT_FALSE(pads.empty());
    std::vector<std::pair<std::string, Box>> overlays;
    for (const char* name : {"HudLeft", "HudRight", "Clock", "Button_Pause", "Combo"}) {
        const std::optional<Box> shown = ShownOnScreen(*World::Find(name));
        ASSERT_TRUE(shown) << name;
        overlays.emplace_back(name, *shown);
    }
    for (const auto& [casterLevel, targetLevel] :
         {std::pair(0, 2), std::pair(2, 0), std::pair(2, 2), std::pair(1, 1)}) {
        Sparring::Place(ring.caster, -2.5f, casterLevel);
        Sparring::Place(ring.target, 2.5f, targetLevel);
        RunSeconds(2);
        match.ShowCombo(12);
        Camera::Main()->Reframe();
        for (const Ref<BaseCharacter>& fighter : {match.char0, match.char1}) {
            const Box figure = OnScreen(*fighter);
            const std::string at = Format("{} at heights {} {}", fighter->Name(), casterLevel, targetLevel);
            EXPECT_TRUE(kWholeScreen.Contains(figure.min) && kWholeScreen.Contains(figure.max)) << at;
            for (const Box& pad : pads) EXPECT_FALSE(pad.Intersects(figure)) << at;
            for (const auto& [name, box] : overlays) EXPECT_FALSE(box.Intersects(figure)) << at << " under " << name;
        }
    }
}

TEST(FightFraming, NoPictureShowsPastTheMapAtEitherEndOrHeight) {
    Sparring ring("Goku", "Hulk");
    const float end = GameManager::mapWidth / 2 - 1;
    for (const auto& [casterX, casterLevel, targetX, targetLevel] :
         {std::tuple(-end, 0, -end + 9, 2), std::tuple(end, 2, end - 9, 0), std::tuple(end - 1, 0, end, 2)}) {
        Sparring::Place(ring.caster, casterX, casterLevel);
        Sparring::Place(ring.target, targetX, targetLevel);
        RunSeconds(2);
        const Ref<Camera> camera = Camera::Main();
        camera->Reframe();
        const std::optional<Box> backdrop = EnvironmentManager::instance()->Backdrop();
        ASSERT_TRUE(backdrop);
        const float height = 2 * camera->DrawnSize();
        const Box drawn = Box::Around(camera->DrawnCentre(), {height * camera->Aspect(), height});
        const std::string at = Format("fighters at {} and {}", casterX, targetX);
        EXPECT_GE(drawn.min.x, backdrop->min.x - 1e-3f) << at;
        EXPECT_GE(drawn.min.y, backdrop->min.y - 1e-3f) << at;
        EXPECT_LE(drawn.max.x, backdrop->max.x + 1e-3f) << at;
        EXPECT_LE(drawn.max.y, backdrop->max.y + 1e-3f) << at;
    }
}

TEST(FightFraming, IsReckonedForEachPictureDrawnAndInNoFrameThatNobodyLooksAt) {
    Sparring ring("Goku", "Hulk");
    Sparring::Place(ring.target, 2.5f, 2);
    Camera& camera = *Camera::Main();
    const std::function<Camera::Framing()> framer = camera.framer;
    ASSERT_TRUE(framer);
    int reckonings = 0;
    camera.framer = [&] {
        ++reckonings;
        return framer();
    };
    RunSeconds(1);
    EXPECT_EQ(reckonings, 0);
    Screenshot::DrawOnly();
    EXPECT_EQ(reckonings, 1);
    // The fighter on the top height had the picture widen or move.
    EXPECT_TRUE(camera.framing.zoom > 1 || camera.framing.shift != Vec2(0));
    camera.framer = framer;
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
    Camera::Main()->Reframe();
    const float before = Camera::Main()->framing.zoom;
    const Ref<PartGiver> giver = SceneObject::Create("Giver")->Add<PartGiver>();
    RunFrames(1);
    giver->into = ring.caster->modelContainer;
    RunFrames(1);
    ASSERT_TRUE(giver->given);
    Camera::Main()->Reframe();
    EXPECT_GT(Camera::Main()->framing.zoom, before * 1.2f);
}

/// Where a touch at one point of the screen lands once a tall part has come and gone from the caster's figure, in a
/// fight whose picture is drawn every frame or never.
Vec3 TouchAfterATallPartWent(bool drawn) {
    Sparring ring("Goku", "Hulk");
    const auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            if (drawn) Camera::Main()->Reframe();
        }
    };
    run(30);
    const Ref<SceneObject> tall = SceneObject::Create("Tall", ring.caster->modelContainer);
    tall->Add<TallPart>();
    run(5);
    tall->SetActive(false);
    run(6);
    Camera::Main()->Reframe();
    return Camera::Main()->ScreenToWorld({900, 500});
}

TEST(FightFraming, ATouchLandsAlikeWhetherOrNotThePictureIsDrawn) {
    const Vec3 drawn = TouchAfterATallPartWent(true);
    const Vec3 unseen = TouchAfterATallPartWent(false);
    EXPECT_FLOAT_EQ(drawn.x, unseen.x);
    EXPECT_FLOAT_EQ(drawn.y, unseen.y);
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

TEST(FloatingMarkers, ARunOfMissesOrCritsOnOneSpotShowsOneWordAndAnotherSpotItsOwn) {
    Sparring ring("Goku", "Hulk");
    GameManager& match = *GameManager::instance();
    const Vec3 spot = ring.target->Position();
    const auto shown = [&] {
        int count = 0;
        for (const Ref<SceneObject>& marker : match.critContainer->Children()) count += marker->IsActive();
        return count;
    };
    for (int hit = 0; hit < 6; ++hit) match.ShowCritEffectAt(spot + Vec3(0.05f * hit, 0.02f * hit, 0));
    EXPECT_EQ(shown(), 1);
    RunSeconds(0.25f);
    match.ShowMissEffectAt(spot);
    match.ShowMissEffectAt(spot + Vec3(0.1f, -0.1f, 0));
    EXPECT_EQ(shown(), 2);
    match.ShowMissEffectAt(spot + Vec3(4, 0, 0));
    EXPECT_EQ(shown(), 3);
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
