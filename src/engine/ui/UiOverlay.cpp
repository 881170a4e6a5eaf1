/*
 * Draws the canvases in one pass and makes glyphs ahead of need. Draw walks the flattened tree in
 * order, moves the clip where it differs from the previous node's, and hands each running graphic
 * or renderer its transform and style. Apart from that, AskAhead queues requests in a list shared
 * by all overlays, and DrawAhead empties it.
 */
#include "engine/ui/UiOverlay.h"

#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"

namespace {

/// Glyphs above the sizes made exactly come in steps about a sixth apart: scales this close meet every step.
constexpr float kAheadScaleStep = 1.08f;

// The whole screen stands for no pushed clip, so at most one is on the stack at a time. Clip boxes
// are in screen pixels, so the last node's transform is cleared first.
void ChangeClip(DrawList& list, const Box& from, const Box& to) {
    if (from == to) return;
    list.ClearTransform();
    if (from != kWholeScreen) list.PopClip();
    if (to != kWholeScreen) list.PushClip(to);
}

// The style is a copy, so greying one graphic does not reach the next behaviour on the same
// object.
void DrawGraphic(DrawList& list, const Graphic& graphic, DrawStyle style) {
    if (graphic.color.a <= 0) return;
    if (graphic.grey) style.grey = 1;
    list.SetStyle(style);
    graphic.Paint(list);
}

void DrawNode(DrawList& list, const UiNode& node) {
    const Mat4 transform = node.context.nudge * node.LocalToScreen();
    for (const auto& behaviour : node.object->RawBehaviours()) {
        if (!behaviour->IsRunning()) continue;
        if (const auto* graphic = dynamic_cast<const Graphic*>(behaviour.get())) {
            list.SetTransform(transform);
            DrawGraphic(list, *graphic, node.context.style);
            // A backdrop is marked only at full inherited opacity, and is identified by the
            // graphic's address.
            if (graphic->backdrop && node.context.style.opacity >= 1) {
                list.MarkBackdrop(reinterpret_cast<uintptr_t>(graphic));
            }
        } else if (auto* renderer = dynamic_cast<Renderer*>(behaviour.get()); renderer && !renderer->IsOverlay()) {
            // Overlay renderers are passed over above. This class is itself one and sits on a root
            // canvas, so drawing it from here would start the pass again.
            list.SetTransform(transform);
            list.SetStyle(renderer->style.Within(node.context.style));
            list.SetWorld(node.context.nudge * node.context.toScreen);
            renderer->Draw(list);
            // Restored so that the world matrix does not leak into whatever is drawn next.
            list.SetWorld(Mat4(1));
        }
    }
}

}  // namespace

void UiOverlay::Draw(DrawList& list) {
    const std::vector<Ref<Canvas>> roots = Canvas::Roots();
    // Each root canvas has an overlay, but just the one on the first root goes on; otherwise
    // everything would be drawn once per root.
    if (roots.empty() || roots.front()->Object() != Object()) return;
    Box clip = kWholeScreen;
    for (const UiNode& node : UiTree::Flatten()) {
        // Skipped before the clip is touched, so that `clip` keeps matching what the list really
        // has.
        if (node.context.style.opacity <= 0) continue;
        ChangeClip(list, std::exchange(clip, node.context.clip), node.context.clip);
        Shielded(node.object->Name(), [&] { DrawNode(list, node); });
    }
    ChangeClip(list, clip, kWholeScreen);
}

void UiOverlay::DrawAhead(DrawList& list) {
    // The queue is emptied first, so each request is drawn once and one made meanwhile waits for
    // the next call.
    for (const Ahead& ahead : std::exchange(Asked(), {})) {
        if (!ahead.text) continue;
        const SceneObject& object = *ahead.text->Object();
        const UiContext context = UiTree::ContextOf(object);
        const Mat4 toScreen = context.nudge * context.toScreen * object.WorldMatrix();
        // The last step is cut to land exactly on the largest scale: for 1.2 the passes are 1,
        // 1.08, 1.1664 and 1.2.
        for (float scale = 1;; scale = std::min(scale * kAheadScaleStep, ahead.largestScale)) {
            list.SetTransform(glm::scale(toScreen, Vec3(scale, scale, 1)));
            ahead.text->PaintAhead(list, ahead.words);
            if (scale >= ahead.largestScale) break;
        }
    }
}

void UiOverlay::AskAhead(const Ref<Text>& text, const std::string& words, float largestScale) {
    // Unanswered where nothing is drawn: each is asked once, and goes with its text.
    std::erase_if(Asked(), [](const Ahead& ahead) { return !ahead.text; });
    const auto same = [&](const Ahead& ahead) { return ahead.text == text && ahead.words == words; };
    // A scale below 1 is raised to 1, which means a single pass at the text's own size.
    if (std::ranges::none_of(Asked(), same)) Asked().push_back({text, words, std::max(largestScale, 1.0f)});
}

std::vector<UiOverlay::Ahead>& UiOverlay::Asked() {
    static std::vector<Ahead> asked;
    return asked;
}
