/*
 * Checks what reaches the screen, by taking screenshots and reading pixels or counting the glyphs
 * made. The first test stacks images, a clip and a renderer that works in world positions, then
 * probes pixels where the order or an edge decides the colour. The second compares a text whose
 * glyphs were asked for in advance with one that makes them while it is drawn.
 */
#include "UiFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/device/GlyphCache.h"
#include "engine/ui/Text.h"

namespace {

/// Draws in world positions, as particles and ribbons do.
class GreenSquare : public Renderer {
public:
    void Draw(DrawList& list) override {
        // Counted so that the test can tell that one screenshot draws the renderer once.
        ++draws;
        // The box below is already in world positions, so the object's own transform must not be
        // applied to it again.
        list.ClearTransform();
        list.AddSprite(nullptr, Box::Around(Flat(Position()), Vec2(300)), kGreen);
    }

    int draws = 0;
};

}  // namespace

using UiDrawing = UiFixture;

TEST_F(UiDrawing, FillsClipsAndWorldRenderersShowInSiblingOrder) {
    SceneObject::Create("Camera")->Add<Camera>();
    // The second image has neither sprite nor colour and covers nothing: the blue one behind it
    // still shows at the probed points.
    Show(R"({Image: {color: "#0000ff"}}, {Image: {}},
        {UiRect: {size: 150}, Clip: {}, children: [{name: World}]},
        {UiRect: {size: 30}, Image: {color: "#ff0000"}},
        {UiRect: {size: 300, pos: [600, 0]}, Image: {color: "#ff0000", fill: 0.25, fillFrom: Clockwise}})");
    const Ref<GreenSquare> square = Named("World")->Add<GreenSquare>();
    const Bitmap shot = Screenshot::Take();
    const Pixel red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
    EXPECT_EQ(square->draws, 1);
    EXPECT_EQ(shot.At(640, 360), red);
    // The clip reaches 75 units, or 50 pixels, from the centre. 40 pixels out is inside it and
    // green; 60 pixels out is blue, although the square itself reaches further.
    EXPECT_EQ(shot.At(680, 360), green);
    EXPECT_EQ(shot.At(700, 360), blue);
    // The filled image spans x 940 to 1140 and y 260 to 460 around (1040, 360). A fill of 0.25
    // covers a single quarter, which holds this point; the next two points lie in other quarters
    // and stay blue.
    EXPECT_EQ(shot.At(1130, 270), red);
    EXPECT_EQ(shot.At(1130, 400), blue);
    EXPECT_EQ(shot.At(1000, 300), blue);
}

TEST_F(UiDrawing, AHiddenTextsGlyphsMadeAheadServeEverySizeThatItPopsInAt) {
    Show(R"({name: Calls, active: false, children: [
        {name: Call, Text: {text: 开战！, font: Title, size: 150, outline: 9}},
        {name: Other, active: false, Text: {text: 时间到！, font: Title, size: 150, outline: 9}}]})");
    const GlyphCache& glyphs = GlyphCache::Shared();
    // From 2.4 times its size down to its own, a little each frame, as a tween pops it in: the glyphs made meanwhile.
    const auto popIn = [&](std::string_view name) {
        const int before = glyphs.MadeCount();
        Named(name)->SetActive(true);
        for (float scale = 2.4f; scale > 1; scale -= 0.02f) {
            Named(name)->SetLocalScale(Vec3(scale, scale, 1));
            Screenshot::Take();
        }
        // Repeated subtraction in floats need not land on 1, so the final size is set and drawn on
        // its own.
        Named(name)->SetLocalScale(Vec3(1));
        Screenshot::Take();
        return glyphs.MadeCount() - before;
    };

    // The factor matches the largest scale that popIn starts from. The call itself need not make
    // anything: the count is taken after it, and the rise is expected from the next screenshot.
    The<Text>("Call")->MakeGlyphsAhead("", 2.4f);
    const int before = glyphs.MadeCount();
    Screenshot::Take();
    EXPECT_GT(glyphs.MadeCount(), before) << "made with the next frame, while hidden";
    Named("Calls")->SetActive(true);
    EXPECT_EQ(popIn("Call"), 0);
    EXPECT_GT(popIn("Other"), 0) << "one not asked ahead makes its glyphs as it is drawn";
}
