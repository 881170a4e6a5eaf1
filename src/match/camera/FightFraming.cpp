#include "match/camera/FightFraming.h"

#include <typeinfo>
#include <utility>

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiContext.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTree.h"
#include "fighter/BaseCharacter.h"
#include "fighter/controls/CharController.h"
#include "match/GameManager.h"
#include "match/maps/EnvironmentManager.h"

REGISTER_BEHAVIOUR(FightFraming);

namespace {

/// How fast a held figure box shrinks back to the drawn figure, in world units a second.
constexpr float kLetGoRate = 1.5f;
/// Screen pixels kept free at the screen's edges, above the pads and around each control and overlay.
constexpr float kEdgeMargin = 6, kPadsMargin = 10, kOverlayMargin = 8;
/// Where the figures may be drawn, less what covers it.
const Box kRoom{kWholeScreen.min + Vec2(kEdgeMargin), kWholeScreen.max - Vec2(kEdgeMargin)};
/// The search for the narrowest picture that clears stops once it knows that picture to this ratio.
constexpr float kWideningStep = 1.02f;
/// World units within which two edges count as meeting.
constexpr float kSlack = 1e-4f;

/// How far `inner` must move along one axis to lie within [low, high], or to be centred there when it is wider.
float Nudge(float innerMin, float innerMax, float low, float high) {
    if (innerMax - innerMin > high - low) return (innerMin + innerMax - low - high) / 2;
    if (innerMin < low) return innerMin - low;
    if (innerMax > high) return innerMax - high;
    return 0;
}

bool IsShown(const Ref<BaseCharacter>& fighter) { return fighter && fighter->IsActive() && fighter->modelContainer; }

/// Whether the shift lies strictly inside `barred`: on its edge the figure and the overlay only meet.
bool IsBarred(Vec2 shift, const Box& barred) {
    return shift.x > barred.min.x + kSlack && shift.x < barred.max.x - kSlack && shift.y > barred.min.y + kSlack &&
           shift.y < barred.max.y - kSlack;
}

/// The shift nearest to none within `allowed` and in none of `barred`. The nearest such lies on the edges of these
/// boxes, so their edges are the only places tried.
std::optional<Vec2> LeastShift(const Box& allowed, const std::vector<Box>& barred) {
    const auto isFree = [&](Vec2 shift) {
        return std::ranges::none_of(barred, [&](const Box& box) { return IsBarred(shift, box); });
    };
    const Vec2 least = allowed.ClosestPoint(Vec2(0));
    if (isFree(least)) return least;
    std::vector<float> xs{least.x, allowed.min.x, allowed.max.x}, ys{least.y, allowed.min.y, allowed.max.y};
    for (const Box& box : barred) {
        xs.insert(xs.end(), {box.min.x, box.max.x});
        ys.insert(ys.end(), {box.min.y, box.max.y});
    }
    // Nearest first along each axis, so that a row stops at its first free place, or once it is farther than the best.
    const auto byReach = [](float a, float b) { return std::abs(a) < std::abs(b); };
    std::ranges::sort(xs, byReach);
    std::ranges::sort(ys, byReach);
    std::optional<Vec2> best;
    for (const float x : xs) {
        if (x < allowed.min.x || x > allowed.max.x) continue;
        for (const float y : ys) {
            const Vec2 shift{x, y};
            if (best && glm::dot(shift, shift) >= glm::dot(*best, *best)) break;
            if (y < allowed.min.y || y > allowed.max.y || !isFree(shift)) continue;
            best = shift;
            break;
        }
    }
    return best;
}

/// What of an overlay is shown, on the screen, of its drawn `parts`: a text counts by its letters.
std::optional<Box> ShownBox(const SceneObject& overlay, const std::vector<FightFraming::Part>& parts) {
    if (!overlay.IsActive()) return std::nullopt;
    // All the parts of one overlay lie in one canvas.
    const Mat4 toScreen = UiTree::ContextOf(overlay).toScreen;
    std::optional<Box> shown;
    for (const auto& [graphic, rect, text] : parts) {
        if (!graphic || !rect || !graphic->IsActive() || graphic->color.a <= 0) continue;
        Box local = rect->LocalBox();
        if (text) {
            if (text->GetText().empty()) continue;
            const Vec2 size = glm::min(text->Typeset().Size(), local.Size());
            local.min += (local.Size() - size) * text->Align();
            local.max = local.min + size;
        }
        const Box box = TransformBox(toScreen * graphic->Object()->WorldMatrix(), local);
        shown = shown ? Enclosing(*shown, box) : box;
    }
    return shown;
}

Box Enclosing(std::span<const Box> boxes) {
    Box all = boxes.front();
    for (const Box& box : boxes) all = Enclosing(all, box);
    return all;
}

/// The narrowest picture, as a share of `view`, that holds `figures` in `clear` of the screen, up to the widest.
float Least(const Box& view, const Box& figures, const Box& clear, float mostHeight) {
    const Vec2 needed = figures.Size() / (view.Size() * (clear.Size() / kWholeScreen.Size()));
    return std::clamp(std::max(needed.x, needed.y), 1.0f, std::max(mostHeight / view.Size().y, 1.0f));
}

/// A box of the screen as the world that it shows, in a picture `zoom` times as wide as `view` at no shift.
Box ShownAt(const Box& view, float zoom, const Box& onScreen) {
    const Box drawn = Box::Around(view.Centre(), view.Size() * zoom);
    const auto toWorld = [&](Vec2 point) {
        return drawn.min + (point - kWholeScreen.min) / kWholeScreen.Size() * drawn.Size();
    };
    return {toWorld(onScreen.min), toWorld(onScreen.max)};
}

/// The tallest picture that `backdrop` holds whole, for a view of the shape of `view`.
float TallestWithin(const Box& view, const std::optional<Box>& backdrop, float mostHeight) {
    if (!backdrop) return mostHeight;
    const Vec2 size = backdrop->Size();
    return std::min({mostHeight, size.y, size.x * view.Size().y / view.Size().x});
}

/// The shifts that keep a picture `zoom` times as wide as `view` within `backdrop`. Along an axis where the backdrop
/// is narrower than the picture, the one shift that centres the picture on it.
Box ShiftsWithin(const Box& view, float zoom, const Box& backdrop) {
    const Vec2 half = view.Size() * zoom / 2.0f;
    Box shifts{backdrop.min + half - view.Centre(), backdrop.max - half - view.Centre()};
    for (const int axis : {0, 1}) {
        if (shifts.min[axis] > shifts.max[axis])
            shifts.min[axis] = shifts.max[axis] = backdrop.Centre()[axis] - view.Centre()[axis];
    }
    return shifts;
}

/// The room above the highest of the pads, where the stage is composed to have its fighters.
Box AbovePads(const std::vector<Box>& pads) {
    float floor = kRoom.min.y;
    for (const Box& pad : pads) floor = std::max(floor, pad.max.y + kPadsMargin);
    return {{kRoom.min.x, floor}, kRoom.max};
}

/// A box of the world as it lies around the fighter's place.
Box Relative(const Box& world, const BaseCharacter& fighter) {
    const Vec2 place = Flat(fighter.Position());
    return {world.min - place, world.max - place};
}

/// Whether the behaviour is a `Renderer`, known by its class after the first of it: a figure has a few kinds of
/// behaviour, met again every frame.
bool IsDrawn(const Behaviour& behaviour) {
    static std::vector<std::pair<const std::type_info*, bool>> known;
    const std::type_info* type = &typeid(behaviour);
    for (const auto& [kind, drawn] : known) {
        if (kind == type) return drawn;
    }
    return known.emplace_back(type, dynamic_cast<const Renderer*>(&behaviour) != nullptr).second;
}

/// Takes into `figure` the running parts drawn below `object`, itself included. This is measured every frame, so it
/// walks the tree in place, and passes over an inactive object whole, since nothing below it is active.
void EncloseParts(const SceneObject& object, std::optional<Box>& figure) {
    if (!object.IsActive()) return;
    for (const auto& behaviour : object.RawBehaviours()) {
        if (!IsDrawn(*behaviour)) continue;
        const auto* part = static_cast<const Renderer*>(behaviour.get());
        if (!part->IsAlive() || !part->IsEnabled()) continue;
        const Box bounds = part->Bounds();
        figure = figure ? Enclosing(*figure, bounds) : bounds;
    }
    for (const auto& child : object.RawChildren()) EncloseParts(*child, figure);
}

}  // namespace

void FightFraming::Describe(Fields& fields) {
    REQUIRED_FIELDS(cam);
    OPTIONAL_FIELDS(overlays);
}

void FightFraming::OnActivate() {
    heldAt = Time::Now();
    cam->framer = [self = Ref<FightFraming>(this)] { return self ? self->Reckon() : Camera::Framing{}; };
}

void FightFraming::OnDeactivate() {
    if (!cam) return;
    cam->framer = nullptr;
    cam->framing = {};
}

Camera::Framing FightFraming::Reckon() {
    const Ref<GameManager>& match = GameManager::instance();
    covered.clear();
    if (!match || !IsShown(match->char0) || !IsShown(match->char1)) return {};
    drawn[0] = DrawnFigure(*match->char0);
    drawn[1] = DrawnFigure(*match->char1);
    const Box figures[] = {Holding(0, *match->char0), Holding(1, *match->char1)};
    const Box view = Box::Around(Flat(cam->Position()), Vec2(cam->Aspect(), 1) * (2 * cam->size));
    covered = match->charCtrl ? match->charCtrl->ScreenBoxes() : std::vector<Box>{};
    const std::vector<Box> shown = ShownOverlays();
    const Box abovePads = AbovePads(covered);
    covered.insert(covered.end(), shown.begin(), shown.end());
    // Above the pads wherever that can be. Else between them, in the widest picture, which sinks the stage the least.
    const std::optional<Box> backdrop =
        EnvironmentManager::instance() ? EnvironmentManager::instance()->Backdrop() : std::nullopt;
    if (const auto framing = Clearing(view, figures, abovePads, shown, 2 * mostSize, 0, backdrop)) return *framing;
    if (const auto framing = Clearing(view, figures, kRoom, covered, 2 * mostSize, 2 * mostSize, backdrop))
        return *framing;
    return Fit(view, figures, kRoom, covered, 2 * mostSize, backdrop);
}

std::vector<Box> FightFraming::ShownOverlays() {
    if (overlayParts.size() != overlays.size()) {
        overlayParts.clear();
        for (const Ref<SceneObject>& overlay : overlays) {
            std::vector<Part>& parts = overlayParts.emplace_back();
            if (!overlay) continue;
            for (const Ref<Graphic>& graphic : overlay->GetAllInChildren<Graphic>()) {
                const Ref<Text> text = graphic->Get<Text>();
                parts.push_back({graphic, graphic->Get<UiRect>(), text == graphic ? text : nullptr});
            }
        }
    }
    std::vector<Box> shown;
    for (size_t i = 0; i < overlays.size(); ++i) {
        if (overlays[i])
            if (const std::optional<Box> box = ShownBox(*overlays[i], overlayParts[i])) shown.push_back(*box);
    }
    return shown;
}

Camera::Framing FightFraming::Fit(const Box& view, std::span<const Box> figures, const Box& clear,
                                  std::span<const Box> overlays, float mostHeight, const std::optional<Box>& backdrop) {
    if (const auto framing = Clearing(view, figures, clear, overlays, mostHeight, 0, backdrop)) return *framing;
    const Box all = Enclosing(figures);
    const float zoom = Least(view, all, clear, TallestWithin(view, backdrop, mostHeight));
    const Box room = ShownAt(view, zoom, clear);
    const Vec2 shift{Nudge(all.min.x, all.max.x, room.min.x, room.max.x),
                     Nudge(all.min.y, all.max.y, room.min.y, room.max.y)};
    return {backdrop ? ShiftsWithin(view, zoom, *backdrop).ClosestPoint(shift) : shift, zoom};
}

std::optional<Camera::Framing> FightFraming::Clearing(const Box& view, std::span<const Box> figures, const Box& clear,
                                                      std::span<const Box> overlays, float mostHeight,
                                                      float leastHeight, const std::optional<Box>& backdrop) {
    const Box all = Enclosing(figures);
    mostHeight = TallestWithin(view, backdrop, mostHeight);
    const float widest = std::max(mostHeight / view.Size().y, 1.0f);
    // The shifts that keep every figure in the room and off every overlay. A shift moves the room and the overlays
    // over the world together.
    const auto clearShift = [&](float zoom) -> std::optional<Vec2> {
        const Box room = ShownAt(view, zoom, clear);
        Box allowed{all.max - room.max, all.min - room.min};
        if (backdrop) {
            const Box within = ShiftsWithin(view, zoom, *backdrop);
            allowed = {glm::max(allowed.min, within.min), glm::min(allowed.max, within.max)};
        }
        for (const int axis : {0, 1}) {
            if (allowed.min[axis] > allowed.max[axis] + kSlack) return std::nullopt;
            if (allowed.min[axis] > allowed.max[axis]) allowed.min[axis] = allowed.max[axis];
        }
        std::vector<Box> barred;
        for (const Box& overlay : overlays) {
            const Box over =
                ShownAt(view, zoom, {overlay.min - Vec2(kOverlayMargin), overlay.max + Vec2(kOverlayMargin)});
            for (const Box& figure : figures) barred.push_back({figure.min - over.max, figure.max - over.min});
        }
        return LeastShift(allowed, barred);
    };
    // The narrowest that clears, found by halving, which takes a wider picture to clear whatever a narrower one does.
    float narrow = std::max(Least(view, all, clear, mostHeight), std::min(leastHeight / view.Size().y, widest));
    if (const std::optional<Vec2> shift = clearShift(narrow)) return Camera::Framing{*shift, narrow};
    std::optional<Vec2> shift = clearShift(widest);
    if (!shift) return std::nullopt;
    float wide = widest;
    while (wide > narrow * kWideningStep) {
        const float middle = (narrow + wide) / 2;
        if (const std::optional<Vec2> found = clearShift(middle)) {
            wide = middle;
            shift = found;
        } else {
            narrow = middle;
        }
    }
    return Camera::Framing{*shift, wide};
}

Box FightFraming::DrawnFigure(const BaseCharacter& fighter) {
    std::optional<Box> figure;
    EncloseParts(*fighter.modelContainer, figure);
    return figure.value_or(Box::Around(Flat(fighter.Position()), Vec2(0)));
}

void FightFraming::OnLateFrame() {
    const Ref<GameManager>& match = GameManager::instance();
    const float letGo = kLetGoRate * (Time::Now() - std::exchange(heldAt, Time::Now()));
    if (!match || !IsShown(match->char0) || !IsShown(match->char1)) return;
    for (const int team : {0, 1}) {
        const BaseCharacter& fighter = team == 0 ? *match->char0 : *match->char1;
        const Box now = Relative(DrawnFigure(fighter), fighter);
        Box& box = held[team];
        box = {glm::min(now.min, glm::min(box.min + letGo, now.max)),
               glm::max(now.max, glm::max(box.max - letGo, now.min))};
    }
}

Box FightFraming::Holding(int team, const BaseCharacter& fighter) const {
    const Vec2 place = Flat(fighter.Position());
    const Box box = Enclosing(held[team], Relative(drawn[team], fighter));
    return {place + box.min, place + box.max};
}
