/*
 * Keeps a list of the running canvases, fits the outermost ones to the screen and converts between
 * world and screen points. Activation and deactivation maintain the list; Roots filters a copy on
 * each call, because a change of parent can change which canvas is outermost.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/Fields.h"
#include "engine/ui/UiContext.h"
#include "engine/ui/UiOverlay.h"

REGISTER_BEHAVIOUR(Canvas);

namespace {

std::vector<Ref<Canvas>>& Running() {
    static auto& canvases = *new std::vector<Ref<Canvas>>;
    return canvases;
}

}  // namespace

void Canvas::Describe(Fields& fields) { OPTIONAL_FIELDS(mode, order); }

// Only a placed canvas knows whether it is a root, so the screen is covered on waking, before the children wake.
void Canvas::OnCreate() { CoverScreen(); }

void Canvas::OnParentChanged() {
    if (IsRunning()) CoverScreen();
}

void Canvas::OnActivate() { Running().emplace_back(this); }

void Canvas::OnDeactivate() {
    // References that have died are swept out along with this canvas.
    std::erase_if(Running(), [this](const Ref<Canvas>& canvas) { return !canvas || canvas == this; });
}

void Canvas::Affect(UiContext& context) const {
    context.order = order;
    // A nested canvas leaves the transform from its root as it is.
    if (IsRoot()) context.toScreen = WorldToScreen();
}

Ref<Canvas> Canvas::Of(const SceneObject& object) {
    Ref<Canvas> outermost;
    for (const SceneObject* above = &object; above; above = above->RawParent()) {
        // There is no early exit: each later match lies further up, so the last one found is the
        // outermost.
        if (const Ref<Canvas> canvas = above->Get<Canvas>()) outermost = canvas;
    }
    return outermost;
}

std::vector<Ref<Canvas>> Canvas::Roots() {
    std::vector<Ref<Canvas>> roots = Running();
    std::erase_if(roots, [](const Ref<Canvas>& canvas) { return !canvas || !canvas->IsRoot(); });
    return roots;
}

Mat4 Canvas::WorldToScreen() const {
    Mat4 transform(1);
    if (mode == CanvasMode::Screen) return transform;
    // The world origin lands on the screen's centre.
    transform[0].x = transform[1].y = kPixelsPerUnit;
    transform[3] = Vec4(kWholeScreen.Centre(), 0, 1);
    return transform;
}

Vec2 Canvas::ToScreen(Vec3 worldPoint) const { return Vec2(WorldToScreen() * Vec4(worldPoint, 1)); }

Vec3 Canvas::ToWorld(Vec2 screenPoint) const { return WithZ(Untransform(WorldToScreen(), screenPoint).value()); }

bool Canvas::IsRoot() const { return Of(RawObject()) == this; }

void Canvas::CoverScreen() {
    if (!IsRoot()) return;
    const Ref<UiRect> rect = Rect();
    rect->SetAnchors({});
    rect->SetPivot(Vec2(0.5f));
    rect->SetSize(kSize);
    // In Screen mode world units are pixels, so the scale must turn the units of kSize into
    // pixels; in Menu mode WorldToScreen does that.
    RawObject().SetLocalScale(Vec3(mode == CanvasMode::Screen ? kPixelsPerUnit : 1));
    SetPosition(ToWorld(kWholeScreen.Centre()));
    RawObject().GetOrAdd<UiOverlay>();
}
