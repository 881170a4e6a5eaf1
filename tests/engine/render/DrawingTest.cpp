/*
 * Draws small scenes and checks the colours of chosen pixels. Most tests describe their objects as
 * text for Stage, set sprites that text cannot give, draw with Screenshot::Take and compare points
 * in world units through ExpectAt. Stage and ExpectAt have to agree on one scale and one centre,
 * so changing the camera in one breaks the other. The last tests go beneath the scene and fill a
 * Batcher or DrawList by hand, to look at batches, index numbers or a Device's own output.
 */
#include <functional>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/DrawList.h"
#include "engine/render/LineRibbon.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/device/Batcher.h"
#include "engine/render/device/Device.h"
#include "engine/render/device/Texture.h"
#include "support/Frames.h"

namespace {

constexpr Pixel kRedPixel{255, 0, 0, 255};
constexpr Pixel kBluePixel{0, 0, 255, 255};

/// Places the objects before a blue camera that shows a world unit as 100 pixels.
Ref<SceneObject> Stage(const std::string& children) {
    // The size is half the height of the view: 3.6 units at 100 pixels is 360, the centre row
    // ExpectAt counts from. The children follow their key directly, so the text passed in has to
    // start with a line break and then two spaces of indentation.
    return Template::PlaceText("name: Stage\nCamera: {size: 3.6, background: '#0000ff'}\nchildren:" + children);
}

void ExpectAt(const Bitmap& picture, Vec2 world, Pixel expected) {
    // World y grows upwards and rows grow downwards, hence the minus: {-0.4, 0.4} is column 600,
    // row 320. This holds for a camera that stands at the origin.
    const Pixel seen = picture.At(RoundToInt(640 + world.x * 100), RoundToInt(360 - world.y * 100));
    // The three differences are summed, so the limit of 6 is for the whole pixel and leaves room
    // for rounding in blending. Alpha is not compared.
    const int error = std::abs(seen.r - expected.r) + std::abs(seen.g - expected.g) + std::abs(seen.b - expected.b);
    EXPECT_LE(error, 6) << Format("at {}, {} it is {} {} {}", world.x, world.y, seen.r, seen.g, seen.b);
}

/// One world unit wide: green in its upper left quarter, else red.
Ref<Sprite> MarkedSquare() {
    // A hundred pixels make one world unit. The corner is marked on one side both across and down,
    // so a picture that is flipped or turned shows a wrong colour.
    Bitmap bitmap(100, 100, kRedPixel);
    bitmap.Paste(Bitmap(50, 50, {0, 255, 0, 255}), 0, 0);
    return Sprite::FromBytes(bitmap.EncodePng());
}

}  // namespace

TEST(Drawing, StylesChangeColours) {
    // Each style acts on pure red over the blue background. Half opacity leaves 128 of each,
    // additive sums them to {255, 0, 255}, a flash of 0.5 goes halfway to white, and a tint of 128
    // in red scales 255 down to 128.
    const std::pair<const char*, Pixel> kCases[] = {
        {"grey: 0", kRedPixel},          {"opacity: 0.5", {128, 0, 128}}, {"additive: true", {255, 0, 255}},
        {"grey: 1", {77, 77, 77}},       {"flash: 0.5", {255, 128, 128}}, {"overlay: '#00ff00'", {0, 255, 0}},
        {"tint: '#800000'", {128, 0, 0}}};
    for (const auto& [style, expected] : kCases) {
        SCOPED_TRACE(style);
        // The style goes in twice, once on a sprite itself and once on the group around a plain
        // red sprite, and both must come out alike. Doubled braces are literal ones for Format, so
        // {{{0}}} becomes {grey: 1}.
        const Ref<SceneObject> stage = Stage(Format(R"(
  - {{name: Own, position: [-3, 0], SpriteRenderer: {{size: 3, color: '#ff0000', {0}}}}}
  - name: Figure
    RenderGroup: {{{0}}}
    children: [{{name: Part, SpriteRenderer: {{size: 1, color: '#ff0000'}}}}])",
                                                    style));
        const Bitmap picture = Screenshot::Take();
        // Own is 3 wide and reaches from -4.5 to -1.5, while Part reaches from -0.5 to 0.5, so
        // neither can colour the other's point.
        ExpectAt(picture, {-3, 0}, expected);
        ExpectAt(picture, {0, 0}, expected);
        // Each round places a stage of its own with a camera, so the last one has to be gone
        // before the next is drawn.
        stage->DestroyNow();
    }
}

TEST(Drawing, SortsByOrderThenDepthAndKeepsFiguresWhole) {
    // Each column has a red object that must win. At -2 the nearer z wins although Far is listed
    // later, at 0 a sort order of 1 beats a depth of 5, and at 2 the arm's order of 9 counts
    // within its group alone, which lies behind Front as a whole.
    Stage(R"(
  - {name: Near, position: [-2, 0, -1], SpriteRenderer: {size: 1, color: '#ff0000'}}
  - {name: Far, position: [-2, 0, 1], SpriteRenderer: {size: 1}}
  - {name: Raised, position: [0, 0, 5], SpriteRenderer: {size: 1, color: '#ff0000', sortOrder: 1}}
  - {name: Plain, SpriteRenderer: {size: 1}}
  - {name: Front, position: [2, 0], SpriteRenderer: {size: 1, color: '#ff0000'}}
  - name: Figure
    position: [2, 0, 1]
    RenderGroup: {}
    children: [{name: Arm, SpriteRenderer: {size: 1, sortOrder: 9}}])");
    const Bitmap picture = Screenshot::Take();
    for (const float x : {-2.0f, 0.0f, 2.0f}) ExpectAt(picture, {x, 0}, kRedPixel);
}

TEST(Drawing, BatchingNeverReordersShapesThatOverlap) {
    // Under and Over could share a batch, but Middle has a texture of its own and lies between
    // them. If Over joined Under's batch here, Middle would be drawn on top of it.
    const Ref<SceneObject> stage = Stage(R"(
  - {name: Under, SpriteRenderer: {size: 1}}
  - {name: Middle, SpriteRenderer: {}}
  - {name: Over, SpriteRenderer: {size: 0.5, color: '#ffff00'}})");
    stage->Find("Middle")->Get<SpriteRenderer>()->sprite = MarkedSquare();
    const Bitmap picture = Screenshot::Take();
    ExpectAt(picture, {0, 0}, {255, 255, 0});
    // Over reaches 0.25 from the centre, so this point shows the green corner of Middle, which in
    // turn must cover Under.
    ExpectAt(picture, {-0.4f, 0.4f}, {0, 255, 0});

    // The count belongs to the latest drawing, so it is read before the next one.
    const int overlapping = Screenshot::DrawCalls();
    // At 3, Over spans 2.75 to 3.25 and no longer touches Middle. It can now join Under's batch,
    // which saves exactly one call.
    stage->Find("Over")->SetX(3);
    Screenshot::DrawOnly();
    EXPECT_EQ(Screenshot::DrawCalls(), overlapping - 1);
}

TEST(Drawing, InsetAndPictureCamerasShowTheirOwnLayersUpright) {
    // Hidden stands at 50, far outside the main view, which ends at 6.4. Other is bigger and
    // nearer but on another layer, so it would cover Hidden in both extra cameras if they ignored
    // their layers.
    const Ref<SceneObject> stage = Stage(R"(
  - {name: Hidden, layer: Aside, position: [50, 0], SpriteRenderer: {}}
  - {name: Other, position: [50, 0, -1], SpriteRenderer: {size: 9}}
  - {name: Inset, position: [50, 0], Camera: {size: 0.5, layers: Aside, order: 1, viewport: [0, 0, 0.25, 0.25]}}
  - {name: Film, position: [50, 0], Camera: {size: 0.5, layers: Aside, pictureSize: 100}}
  - {name: Print, SpriteRenderer: {flipX: true}})");
    stage->Find("Hidden")->Get<SpriteRenderer>()->sprite = MarkedSquare();
    stage->Find("Print")->Get<SpriteRenderer>()->sprite = stage->Find("Film")->Get<Camera>()->Picture();
    const Bitmap picture = Screenshot::Take();
    // The inset takes the lower left quarter of each side, from -6.4 to -3.2 across and -3.6 to
    // -1.8 up. Its view is one unit high, so the square fills 1.8 units around {-4.8, -2.7}, and
    // this point is in its upper left.
    ExpectAt(picture, {-5.2f, -2.2f}, {0, 255, 0});
    ExpectAt(picture, {-5.2f, -3.2f}, kRedPixel);
    // Just right of the inset's edge at -3.2, where the main camera's background must be
    // untouched.
    ExpectAt(picture, {-3.1f, -3.2f}, kBluePixel);
    // Print mirrors the film's picture, so the green quarter is at the upper right. Were the
    // picture upside down, this point and the next would swap colours.
    ExpectAt(picture, {0.3f, 0.3f}, {0, 255, 0});
    ExpectAt(picture, {0.3f, -0.3f}, kRedPixel);
    // Neither the inset's higher order nor the film camera takes the place of the stage's own
    // camera as the main one.
    EXPECT_EQ(Camera::Main(), stage->Get<Camera>());
}

TEST(Drawing, RibbonsRepeatTheirSpriteAndTrailsExpire) {
    // A tile is 2 units long and the offset shifts it by half a tile. At x = 0.5 the place in the
    // sprite is 0.25 + 0.5 = 0.75, its red half; at 1.5 it is 1.25, which wraps to 0.25, its green
    // half.
    const Ref<SceneObject> stage = Stage(R"(
  - {name: Beam, LineRibbon: {points: [[0, 0], [4, 0]], tileLength: 2, offset: 0.5}}
  - {name: Comet, position: [0, 2], TrailRibbon: {colors: '#ff0000', lifetime: 0.5}})");
    stage->Find("Beam")->Get<LineRibbon>()->sprite = MarkedSquare();
    // Frames run both before and after the move, so that the trail records the comet at 0 and at 3
    // and covers 1.5 between them.
    RunFrames();
    stage->Find("Comet")->SetX(3);
    RunFrames();
    const Bitmap picture = Screenshot::Take();
    for (const float x : {0.5f, 2.5f}) ExpectAt(picture, {x, 0.3f}, kRedPixel);
    for (const float x : {1.5f, 3.5f}) ExpectAt(picture, {x, 0.3f}, {0, 255, 0});
    ExpectAt(picture, {1.5f, 2}, kRedPixel);
    // One second is longer than the lifetime of 0.5, so the trail must be gone although the comet
    // still exists.
    RunSeconds(1);
    ExpectAt(Screenshot::Take(), {1.5f, 2}, kBluePixel);
}

TEST(Drawing, TextIsDrawnWithItsOutline) {
    Stage(
        "\n  - {name: Sign, TextRenderer: {text: 十, typeface: Body, size: 200, outlineWidth: 20, outlineColor: "
        "'#f00'}}");
    Bitmap picture = Screenshot::Take();
    // The counts take exact colours, so blended edge pixels are left out. They are lower limits
    // because the area of the strokes depends on the typeface.
    EXPECT_GT(std::ranges::count(picture.All(), Pixel{255, 255, 255, 255}), 2000);
    EXPECT_GT(std::ranges::count(picture.All(), kRedPixel), 8000);
}

TEST(Drawing, BoundsAndScreenPointsNeedNoDevice) {
    const Ref<SceneObject> stage =
        Stage("\n  - {name: Off, active: false, position: [1, 0], scale: [-2, 1], SpriteRenderer: {size: [1, 3]}}");
    // The scale of -2 mirrors a width of 1 into 2, centred on 1. The box must still have its
    // smaller corner first, and it is found although the object is inactive.
    EXPECT_EQ(stage->GetInChildren<Renderer>()->Bounds(), (Box{{0, -1.5f}, {2, 1.5f}}));
    // Screen points count upwards from the bottom: 360 + 100 is 460, where ExpectAt would look in
    // row 260.
    EXPECT_TRUE(Near(Camera::Main()->WorldToScreen({1, 1}), Vec2(740, 460)));
    EXPECT_TRUE(Near(Camera::Main()->ScreenToWorld({740, 460}), Vec3(1, 1, 0)));
    // A height of 360 allows a width of 640 at 16 to 9, which leaves 180 on either side of 1000.
    EXPECT_EQ(Letterbox({1000, 360}), (Box{{180, 0}, {820, 360}}));
}

TEST(Drawing, BrokenImagesGiveNoSprite) {
    const std::string png = Bitmap(8, 8, kRedPixel).EncodePng();
    // Half a PNG still starts with a good head, so it gets past a check of the first bytes and has
    // to fail while its pixels are decoded.
    for (const std::string& bytes : {std::string(), std::string("not a picture"), png.substr(0, png.size() / 2)}) {
        EXPECT_FALSE(Sprite::FromBytes(bytes));
    }
    EXPECT_FALSE(Sprite::Load("No/Such/Sprite"));
}

TEST(Drawing, APageForPastingShowsWhatIsPastedBeforeAndAfterItsFirstDraw) {
    // Three hundred rows, shown from 1.5 down to -1.5: a row r is at 1.5 - r / 100.
    const std::shared_ptr<Texture> page = Texture::ForPasting(100, 300);
    // Covers rows 10 to 29, which is 1.4 down to 1.2 in the world. The points checked below are in
    // the middle of a piece, away from its edges.
    page->Paste(Bitmap(100, 20, kRedPixel), 0, 10);
    page->Paste(Bitmap(100, 20, {0, 255, 0, 255}), 0, 200);
    // Static, because the renderer is given a plain pointer to it, so it must not end with this
    // function while a scene object may still refer to it.
    static Sprite sprite("", page, {.region = {{0, 0}, {100, 300}}, .size = {100, 300}});
    const Ref<SceneObject> stage = Stage("\n  - {name: Page, SpriteRenderer: {}}");
    stage->Find("Page")->Get<SpriteRenderer>()->sprite = &sprite;
    Bitmap picture = Screenshot::Take();
    ExpectAt(picture, {0, 1.3f}, kRedPixel);
    ExpectAt(picture, {0, -0.6f}, {0, 255, 0});
    // These are rows 5, 70, 130 and 270: above, between and below the pieces, where nothing was
    // pasted and the background must show through.
    for (const float clear : {1.45f, 0.8f, 0.2f, -1.2f}) ExpectAt(picture, {0, clear}, kBluePixel);

    // This piece arrives after the page was drawn, in rows 120 to 139 that were seen clear before.
    // The older piece must survive the update, and row 70 between them must stay clear.
    page->Paste(Bitmap(100, 20, {255, 255, 0, 255}), 0, 120);
    picture = Screenshot::Take();
    ExpectAt(picture, {0, 0.2f}, {255, 255, 0});
    ExpectAt(picture, {0, 1.3f}, kRedPixel);
    ExpectAt(picture, {0, 0.8f}, kBluePixel);
}

TEST(Drawing, APageForPastingKeepsWhatWasPastedWhenItsCopyIsMadeAgain) {
    const std::shared_ptr<Texture> page = Texture::ForPasting(100, 300);
    page->Paste(Bitmap(100, 20, kRedPixel), 0, 10);
    static Sprite sprite("", page, {.region = {{0, 0}, {100, 300}}, .size = {100, 300}});
    const Ref<SceneObject> stage = Stage("\n  - {name: Page, SpriteRenderer: {}}");
    stage->Find("Page")->Get<SpriteRenderer>()->sprite = &sprite;
    // This draw gives the device its first copy, without which there would be none to let go of
    // below.
    ExpectAt(Screenshot::Take(), {0, 1.3f}, kRedPixel);

    // Left undrawn long enough for the device to let its copy go; the next draw makes one again.
    RunSeconds(100);
    // Pasted while the device has no copy, so the next one must hold both this piece and the one
    // from before.
    page->Paste(Bitmap(100, 20, {0, 255, 0, 255}), 0, 200);
    const Bitmap picture = Screenshot::Take();
    ExpectAt(picture, {0, 1.3f}, kRedPixel);
    ExpectAt(picture, {0, -0.6f}, {0, 255, 0});
    ExpectAt(picture, {0, 0.2f}, kBluePixel);
}

TEST(Drawing, APageOfCoverageShowsItsPiecesAsTheWhiteTheyStandFor) {
    // Rows shown as above: a row r is at 1.5 - r / 100.
    const std::shared_ptr<Texture> page = Texture::ForCoverage(100, 300);
    page->Paste(Bitmap(100, 20, {255, 255, 255, 255}), 0, 10);
    // The same white at a lower alpha: on such a page the alpha is what tells the pieces apart.
    page->Paste(Bitmap(100, 20, {255, 255, 255, 96}), 0, 200);
    static Sprite sprite("", page, {.region = {{0, 0}, {100, 300}}, .size = {100, 300}});
    const Ref<SceneObject> stage = Stage("\n  - {name: Page, SpriteRenderer: {}}");
    stage->Find("Page")->Get<SpriteRenderer>()->sprite = &sprite;
    // Over the blue, a piece that covers 96 of 255 adds 96 of white and leaves 159 of the blue.
    const Pixel partly{96, 96, 255, 255};
    Bitmap picture = Screenshot::Take();
    ExpectAt(picture, {0, 1.3f}, {255, 255, 255});
    ExpectAt(picture, {0, -0.6f}, partly);
    for (const float clear : {1.45f, 0.8f, 0.2f, -1.2f}) ExpectAt(picture, {0, clear}, kBluePixel);

    // A partly covering piece is added after the first draw as well, since changed rows must give
    // the same colour as rows that were there at the start.
    page->Paste(Bitmap(100, 20, {255, 255, 255, 96}), 0, 120);
    picture = Screenshot::Take();
    ExpectAt(picture, {0, 0.2f}, partly);
    ExpectAt(picture, {0, 1.3f}, {255, 255, 255});
    ExpectAt(picture, {0, 0.8f}, kBluePixel);
}

TEST(Drawing, ABackdropKeepsItsOwnBatchesAndWhatComesAfterIsDrawnApartFromIt) {
    const Batcher::Kind plain{.texture = &Texture::White(), .clip = {{0, 0}, {100, 100}}};
    // The corners can all be zero, because the box passed to Add says where a shape lies and the
    // checks look at indices and counts.
    const std::array<DeviceVertex, 3> corners{};
    const std::array<int, 3> triangle{0, 1, 2};
    Batcher screen;
    screen.Add(plain, {{0, 0}, {10, 10}}, corners, triangle);
    screen.MarkBackdrop(7);
    // Of the same kind and clear of the first, it would join its batch.
    screen.Add(plain, {{50, 50}, {60, 60}}, corners, triangle);
    ASSERT_EQ(screen.Batches().size(), 2U);
    EXPECT_EQ(screen.GetBackdrop()->key, 7U);

    // Holds what was added before the mark and nothing after it.
    const Batcher behind = Batcher::BackdropOf(screen);
    ASSERT_EQ(behind.Batches().size(), 1U);
    EXPECT_EQ(behind.Batches()[0].indices, (std::vector<uint32_t>{0, 1, 2}));

    // In front of a picture of the backdrop, only what came after it, its corners found where they now are.
    Batcher kept;
    // Gives kept three corners of its own first, so that the indices appended next have to be
    // shifted.
    kept.Add(plain, {{0, 0}, {100, 100}}, corners, triangle);
    kept.Append(screen);
    ASSERT_EQ(kept.Batches().size(), 2U);
    // The second triangle was 3, 4, 5 in screen and moves up by the three corners already here.
    // All six of screen's corners are copied, even those of the backdrop whose batch is left out,
    // which makes nine.
    EXPECT_EQ(kept.Batches()[1].indices, (std::vector<uint32_t>{6, 7, 8}));
    EXPECT_EQ(kept.Vertices().size(), 9U);
}

TEST(Drawing, APictureKeptFromTheWindowShowsWhatTheWindowShowedTheRightWayUp) {
    // For the graphics context.
    Screenshot::DrawOnly();
    Device device;
    constexpr int kSide = 64;
    const Vec2 size(kSide, kSide);
    const Box whole{{0, 0}, size};
    Bitmap halves(kSide, kSide, kBluePixel);
    halves.Paste(Bitmap(kSide, kSide / 2, kRedPixel), 0, 0);
    const Sprite sprite("", Texture::FromBitmap(halves), {whole, size});
    // The batcher lives only as long as this call, so the drawing has to happen inside it, through
    // the function passed in.
    const auto drawn = [&](const Sprite& what, bool isOpaque, const std::function<void(const Batcher&)>& draw) {
        Batcher batcher;
        DrawList list(batcher, whole, whole);
        isOpaque ? list.AddOpaque(&what, whole) : list.AddSprite(&what, whole);
        draw(batcher);
    };
    const auto fetched = [&](const Sprite& what, bool isOpaque) {
        const std::shared_ptr<Texture> target = Texture::ForDrawing(kSide, kSide);
        drawn(what, isOpaque, [&](const Batcher& batcher) { device.DrawToTexture(batcher, *target); });
        return device.Fetch(*target);
    };

    device.BeginFrame(true);
    drawn(sprite, false, [&](const Batcher& batcher) { device.DrawToWindow(batcher, size); });
    const std::shared_ptr<Texture> kept = Texture::ForDrawing(kSide, kSide);
    // Copies what the window shows at this moment, so it has to follow the draw to the window and
    // come before anything else is drawn there.
    device.KeepWindowIn(*kept, size);
    const Bitmap direct = fetched(sprite, false);
    const Bitmap fromKept = fetched(Sprite("", kept, {whole, size}), true);
    // Rows 16 and 48, the middles of the red and the blue half. Alpha is left out of the
    // comparison.
    for (const int y : {kSide / 4, kSide * 3 / 4}) {
        const Pixel expected = direct.At(kSide / 2, y), seen = fromKept.At(kSide / 2, y);
        EXPECT_EQ(std::tuple(seen.r, seen.g, seen.b), std::tuple(expected.r, expected.g, expected.b)) << "row " << y;
    }
    // Without a difference between the two rows, a picture kept upside down would pass the
    // comparison above.
    EXPECT_NE(direct.At(kSide / 2, kSide / 4).r, direct.At(kSide / 2, kSide * 3 / 4).r);
}

TEST(Drawing, TheLettersOfAPictureChangeWithWhatTheySayAndNotWithWhatMovesBesideThem) {
    const std::shared_ptr<Texture> page = Texture::ForPasting(64, 64);
    // The boxes stay the same in each call and only the corners change, so a different result
    // comes from the vertices. The shape uses the white texture and the letter a page for pasting,
    // which is what sets them apart for Letters.
    const auto picture = [&](Vec2 sprite, Vec2 glyph, Pixel ink) {
        Batcher batcher;
        const std::array<DeviceVertex, 3> shape{DeviceVertex{.pixel = sprite}, DeviceVertex{.pixel = sprite + 1.0f},
                                                DeviceVertex{.pixel = sprite + 2.0f}};
        const std::array<DeviceVertex, 3> letter{DeviceVertex{.pixel = glyph, .uv = glyph / 64.0f, .color = ink},
                                                 DeviceVertex{.pixel = glyph + 1.0f, .color = ink},
                                                 DeviceVertex{.pixel = glyph + 2.0f, .color = ink}};
        const std::array<int, 3> triangle{0, 1, 2};
        batcher.Add({.texture = &Texture::White(), .clip = {{0, 0}, {100, 100}}}, {{0, 0}, {10, 10}}, shape, triangle);
        batcher.Add({.texture = page.get(), .clip = {{0, 0}, {100, 100}}}, {{50, 50}, {60, 60}}, letter, triangle);
        return batcher.Letters();
    };
    constexpr Pixel kInk{255, 255, 255, 255};
    const uint64_t shown = picture({0, 0}, {50, 50}, kInk);
    EXPECT_EQ(picture({5, 3}, {50, 50}, kInk), shown) << "a picture that moves";
    EXPECT_NE(picture({0, 0}, {52, 50}, kInk), shown) << "a letter that moves, as a count's do when it grows";
    EXPECT_NE(picture({0, 0}, {50, 50}, {255, 0, 0, 255}), shown) << "a letter that changes colour";
}
