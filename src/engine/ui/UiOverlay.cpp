#include "engine/ui/UiOverlay.h"

#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTree.h"

namespace {

void ChangeClip(DrawList& list, const Box& from, const Box& to) {
    if (from == to) return;
    list.ClearTransform();
    if (from != kWholeScreen) list.PopClip();
    if (to != kWholeScreen) list.PushClip(to);
}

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
            if (graphic->backdrop && node.context.style.opacity >= 1) {
                list.MarkBackdrop(reinterpret_cast<uintptr_t>(graphic));
            }
        } else if (auto* renderer = dynamic_cast<Renderer*>(behaviour.get()); renderer && !renderer->IsOverlay()) {
            list.SetTransform(transform);
            list.SetStyle(renderer->style.Within(node.context.style));
            list.SetWorld(node.context.nudge * node.context.toScreen);
            renderer->Draw(list);
            list.SetWorld(Mat4(1));
        }
    }
}

}  // namespace

void UiOverlay::Draw(DrawList& list) {
    const std::vector<Ref<Canvas>> roots = Canvas::Roots();
    if (roots.empty() || roots.front()->Object() != Object()) return;
    Box clip = kWholeScreen;
    for (const UiNode& node : UiTree::Flatten()) {
        if (node.context.style.opacity <= 0) continue;
        ChangeClip(list, std::exchange(clip, node.context.clip), node.context.clip);
        Shielded(node.object->Name(), [&] { DrawNode(list, node); });
    }
    ChangeClip(list, clip, kWholeScreen);
}
