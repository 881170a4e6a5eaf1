/*
 * Times two kinds of rendering work: drawing a crowded scene, and shrinking a large bitmap twice
 * in a row. The scene is built once under a single stage object, drawn repeatedly, then destroyed
 * through that stage. The shrinking bench needs no scene, only a bitmap filled and premultiplied
 * before timing starts.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/device/ShrunkCopy.h"

namespace {

constexpr int kLayers = 4;
constexpr int kSprites = 600;
constexpr int kLabels = 30;
constexpr const char* kTenGlyphs = "连击暴击伤害1234";

// T must be a component that a scene object can add. Braced values are evaluated left to right, so
// x is drawn from the shared generator before y.
template <class T>
Ref<T> Scatter(const Ref<SceneObject>& stage, Random& random) {
    const Ref<SceneObject> object = SceneObject::Create("Scattered", stage);
    object->SetPosition({random.Float(-6, 6), random.Float(-3.3f, 3.3f), 0});
    return object->Add<T>();
}

Ref<SceneObject> BuildBusyScene() {
    const Ref<SceneObject> stage = SceneObject::Create("Stage");
    stage->Add<Camera>()->size = 3.6f;
    // The dearest kind of layer: translucent all over, and off the pixel grid.
    for (int i = 0; i < kLayers; ++i) {
        const Ref<SpriteRenderer> layer = SceneObject::Create("Layer", stage)->Add<SpriteRenderer>();
        layer->sprite = Sprite::FromBitmap(Bitmap(kScreenWidth, kScreenHeight, {40, 30, 120, 160}));
        layer->size = {13.1f, 7.4f};
    }
    Random random;
    // One sprite serves all 600 pieces, whereas each layer above gets a bitmap of its own.
    const Ref<Sprite> piece = Sprite::FromBitmap(Bitmap(64, 64, {255, 120, 40, 200}));
    for (int i = 0; i < kSprites; ++i) {
        const Ref<SpriteRenderer> sprite = Scatter<SpriteRenderer>(stage, random);
        sprite->sprite = piece;
        sprite->size = Vec2(random.Float(0.2f, 0.6f));
        // Pieces 0, 3, 6 and so on are additive, 200 of 600, so the blend mode keeps alternating
        // in creation order.
        sprite->style.additive = i % 3 == 0;
        sprite->Object()->SetLocalEuler({0, 0, random.Float(0, 360)});
    }
    for (int i = 0; i < kLabels; ++i) {
        const Ref<TextRenderer> label = Scatter<TextRenderer>(stage, random);
        label->text = kTenGlyphs;
        label->size = 24;
        label->outlineWidth = 2;
    }
    return stage;
}

// The budget on a software driver is 16 ms and 40 draw calls.
void DrawABusyFrame(benchmark::State& state) {
    const Ref<SceneObject> stage = BuildBusyScene();
    // Drawn once untimed, so that first-draw work stays out of the measurement.
    Screenshot::DrawOnly();
    for (auto _ : state) Screenshot::DrawOnly();
    state.counters["drawCalls"] = Screenshot::DrawCalls();
    stage->DestroyNow();
}
BENCHMARK(DrawABusyFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace

namespace {

/// A hero atlas's size, shrunk to two thirds and to half as the picture threads shrink it, with a smaller version.
void ShrinkAnAtlas(benchmark::State& state) {
    Bitmap atlas(2044, 2012);
    for (int y = 0; y < atlas.Height(); ++y) {
        for (int x = 0; x < atlas.Width(); ++x) {
            atlas.At(x, y) = {static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(x ^ y),
                              static_cast<uint8_t>((x * y) % 7 == 0 ? 0 : 255)};
        }
    }
    ShrunkCopy::Premultiply(atlas);
    // Argument 3 gives 1022 by 1006; argument 4 gives two thirds, rounded up to 1363 by 1342.
    const float scale = static_cast<float>(state.range(0)) / 6;
    const glm::ivec2 size = glm::ceil(Vec2(atlas.Width(), atlas.Height()) * scale);
    for (auto _ : state) {
        const Bitmap shrunk = ShrunkCopy::Make(atlas, size);
        // The second shrink starts from the first one's result, not the atlas: 1363 by 1342
        // becomes 681 by 671.
        benchmark::DoNotOptimize(ShrunkCopy::Make(shrunk, size / 2).Row(0));
    }
}
BENCHMARK(ShrinkAnAtlas)->ArgName("sixths")->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
