/*
 * Answers what a touch would reach and what can be seen, from the tree as it stands at the call.
 * Hit tests walk the touchable nodes from front to back, and PressTargetOf climbs from the hit
 * object to the one that handles the press. TapPoint and Tappable work the other way round: they
 * probe points on an object until a hit test leads back to it. Both build the node list once and
 * reuse it for every probe.
 */
#include "engine/ui/UiQuery.h"

#include "engine/ui/Control.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"

namespace {

// A handler that is switched off still swallows touches, so that nothing behind it is pressed by surprise.
bool TakesTouches(const Behaviour& behaviour) {
    // A graphic must be enabled and marked for touch, whereas a handler counts by its type alone.
    const auto* graphic = dynamic_cast<const Graphic*>(&behaviour);
    if (graphic && graphic->touch && graphic->IsEnabled()) return true;
    return dynamic_cast<const PressHandler*>(&behaviour) || dynamic_cast<const DragHandler*>(&behaviour);
}

std::vector<UiNode> TouchableNodes() {
    std::vector<UiNode> nodes = UiTree::Flatten();
    std::erase_if(nodes, [](const UiNode& node) {
        const auto takes = [](const auto& behaviour) { return TakesTouches(*behaviour); };
        return !node.context.blocksTouches || std::ranges::none_of(node.object->RawBehaviours(), takes);
    });
    return nodes;
}

SceneObject* Hit(const std::vector<UiNode>& touchable, Vec2 point) {
    // Nodes come back to front, so the reverse walk meets the frontmost first.
    for (auto node = touchable.rbegin(); node != touchable.rend(); ++node) {
        if (!node->context.clip.Contains(point)) continue;
        const Ref<UiRect> rect = node->object->Get<UiRect>();
        // Leaves out the nudge that drawing adds, so a button that dips when pressed keeps its
        // touch area. A plane seen edge on has no local point and cannot be hit.
        const std::optional<Vec2> local = Untransform(node->LocalToScreen(), point);
        if (rect && local && rect->Covers(*local)) return node->object;
    }
    return nullptr;
}

/// Tries the middle of what shows of the object, then points around it.
template <class Reaches>
std::optional<Vec2> FindPoint(const SceneObject& object, const std::vector<UiNode>& touchable, Reaches reaches) {
    // Gives up to 25 probes, the middle row first. On a shown area of 100 by 50 from the origin
    // they start at (50, 25), then (25, 25) and (75, 25). The outermost shares stay just inside
    // the edges.
    constexpr float kShares[] = {0.5f, 0.25f, 0.75f, 0.04f, 0.96f};
    const Box box = UiQuery::ScreenBox(object);
    const Box clip = UiTree::ContextOf(object).clip;
    if (!box.Intersects(clip)) return std::nullopt;
    // Probing only the unclipped part puts the first point in the middle of what shows, not of the
    // whole rectangle.
    const Box shown = Overlap(box, clip);
    for (const float y : kShares) {
        for (const float x : kShares) {
            const Vec2 point = shown.min + shown.Size() * Vec2(x, y);
            if (SceneObject* hit = Hit(touchable, point); hit && reaches(*hit)) return point;
        }
    }
    return std::nullopt;
}

bool WouldReact(const SceneObject& object) {
    return std::ranges::any_of(RunningAs<PressHandler>(object), [](const Ref<Behaviour>& handler) {
        // A press handler that is not a control has no usable state to ask about, so running is
        // enough.
        const Ref<Control> control = handler.As<Control>();
        return !control || control->IsUsable();
    });
}

}  // namespace

Ref<SceneObject> UiQuery::HitAt(Vec2 screenPoint) { return Hit(TouchableNodes(), screenPoint); }

Ref<SceneObject> UiQuery::PressTargetAt(Vec2 screenPoint) { return PressTargetOf(HitAt(screenPoint)); }

// Climbs until an object has a running press handler, possibly the hit itself. A null hit gives
// null.
Ref<SceneObject> UiQuery::PressTargetOf(Ref<SceneObject> hit) {
    while (hit && RunningAs<PressHandler>(*hit).empty()) hit = hit->Parent();
    return hit;
}

Box UiQuery::ScreenBox(const SceneObject& object) {
    const Ref<UiRect> rect = object.Get<UiRect>();
    return TransformBox(UiTree::ContextOf(object).toScreen * object.WorldMatrix(), rect ? rect->LocalBox() : Box{});
}

Vec2 UiQuery::ToLocal(const SceneObject& object, Vec2 screenPoint) {
    // Seen edge on, the plane has no answer, and the object's origin is returned instead.
    return Untransform(UiTree::ContextOf(object).toScreen * object.WorldMatrix(), screenPoint).value_or(Vec2(0));
}

std::optional<Vec2> UiQuery::TapPoint(const SceneObject& object) {
    if (!object.IsActive()) return std::nullopt;
    const std::vector<UiNode> touchable = TouchableNodes();
    const Ref<SceneObject> own = PressTargetOf(const_cast<SceneObject*>(&object));
    // Compares press targets, not objects, so an icon's point counts when the press would go to
    // the button around it. Without any target this accepts nothing.
    const auto pressesIt = [&](SceneObject& hit) { return own && PressTargetOf(&hit) == own; };
    if (const std::optional<Vec2> point = FindPoint(object, touchable, pressesIt)) return point;
    // Second try, for objects such as a panel that handles no press itself: a hit on anything
    // within it will do.
    return FindPoint(object, touchable, [&](const SceneObject& hit) { return hit.IsWithin(object); });
}

std::vector<Ref<SceneObject>> UiQuery::Tappable() {
    const std::vector<UiNode> touchable = TouchableNodes();
    std::vector<Ref<SceneObject>> tappable;
    for (const UiNode& node : touchable) {
        const auto pressesIt = [&](SceneObject& hit) { return PressTargetOf(&hit) == node.object; };
        // WouldReact is asked first, as it can spare the 25 hit tests. A child that covers the
        // node does not rule it out if presses on that child climb to the node.
        if (WouldReact(*node.object) && FindPoint(*node.object, touchable, pressesIt)) tappable.push_back(node.object);
    }
    return tappable;
}

std::vector<Ref<Text>> UiQuery::VisibleTexts() {
    std::vector<Ref<Text>> texts;
    for (const UiNode& node : UiTree::Flatten()) {
        const Ref<Text> text = node.object->Get<Text>();
        if (!text || !text->IsRunning() || text->GetText().empty()) continue;
        const Box box = TransformBox(node.LocalToScreen(), text->Rect()->LocalBox());
        // Tests opacity and clip alone, so a text behind another object still counts.
        if (text->color.a * node.context.style.opacity > 0 && box.Intersects(node.context.clip)) texts.push_back(text);
    }
    return texts;
}
