#include "match/camera/FightFraming.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiContext.h"
#include "fighter/BaseCharacter.h"
#include "fighter/controls/CharController.h"
#include "match/GameManager.h"

REGISTER_BEHAVIOUR(FightFraming);

namespace {

/// How fast a held figure box shrinks back to the drawn figure, in world units a second.
constexpr float kLetGoRate = 1.5f;
/// Screen pixels kept free at the screen's edges and above the controls.
constexpr float kEdgeMargin = 6, kControlsMargin = 10;

/// How far `inner` must move along one axis to lie within [low, high], or to be centred there when it is wider.
float Nudge(float innerMin, float innerMax, float low, float high) {
    if (innerMax - innerMin > high - low) return (innerMin + innerMax - low - high) / 2;
    if (innerMin < low) return innerMin - low;
    if (innerMax > high) return innerMax - high;
    return 0;
}

bool IsShown(const Ref<BaseCharacter>& fighter) { return fighter && fighter->IsActive() && fighter->modelContainer; }

}  // namespace

void FightFraming::Describe(Fields& fields) { REQUIRED_FIELDS(cam); }

void FightFraming::OnFrame() {
    const Ref<GameManager>& match = GameManager::instance();
    if (!match || !IsShown(match->char0) || !IsShown(match->char1)) return;
    for (const int team : {0, 1}) {
        const Ref<BaseCharacter>& fighter = team == 0 ? match->char0 : match->char1;
        if (gatheredFrom[team] != fighter) Gather(team, fighter);
        lastDrawn[team] = AroundPlace(team, *fighter);
    }
}

void FightFraming::OnLateFrame() {
    const Ref<GameManager>& match = GameManager::instance();
    if (!match || !IsShown(match->char0) || !IsShown(match->char1)) {
        cam->framing = {};
        return;
    }
    // Gathered here, so that a part that joined the figure during the frame is framed as soon as it is drawn.
    Gather(0, match->char0);
    Gather(1, match->char1);
    const Box figures = Enclosing(HeldFigure(0, *match->char0), HeldFigure(1, *match->char1));
    const Box view = Box::Around(Flat(cam->Position()), Vec2(cam->Aspect(), 1) * (2 * cam->size));
    const std::vector<Box> controls = match->charCtrl ? match->charCtrl->ScreenBoxes() : std::vector<Box>{};
    cam->framing = Fit(view, figures, ClearArea(controls));
}

Camera::Framing FightFraming::Fit(const Box& view, const Box& figures, const Box& clear, float mostHeight) {
    const Vec2 from = (clear.min - kWholeScreen.min) / kWholeScreen.Size();
    const Vec2 to = (clear.max - kWholeScreen.min) / kWholeScreen.Size();
    const Vec2 needed = figures.Size() / (view.Size() * (to - from));
    const float zoom = std::max(std::min(std::max(needed.x, needed.y), mostHeight / view.Size().y), 1.0f);

    const Box drawn = Box::Around(view.Centre(), view.Size() * zoom);
    const Box room{drawn.min + from * drawn.Size(), drawn.min + to * drawn.Size()};
    const Vec2 shift{Nudge(figures.min.x, figures.max.x, room.min.x, room.max.x),
                     Nudge(figures.min.y, figures.max.y, room.min.y, room.max.y)};
    return {shift, zoom};
}

Box FightFraming::DrawnFigure(const BaseCharacter& fighter) {
    return DrawnFigure(fighter, fighter.modelContainer->GetAllInChildren<Renderer>());
}

Box FightFraming::DrawnFigure(const BaseCharacter& fighter, const std::vector<Ref<Renderer>>& parts) {
    std::optional<Box> figure;
    for (const Ref<Renderer>& part : parts) {
        if (part && part->IsActive() && part->IsEnabled())
            figure = figure ? Enclosing(*figure, part->Bounds()) : part->Bounds();
    }
    return figure.value_or(Box::Around(Flat(fighter.Position()), Vec2(0)));
}

Box FightFraming::HeldFigure(int team, const BaseCharacter& fighter) {
    const Vec2 place = Flat(fighter.Position());
    const Box now = Enclosing(AroundPlace(team, fighter), lastDrawn[team]);
    Box& box = held[team];
    const float letGo = kLetGoRate * Time::Delta();
    box = {glm::min(now.min, glm::min(box.min + letGo, now.max)),
           glm::max(now.max, glm::max(box.max - letGo, now.min))};
    return {place + box.min, place + box.max};
}

void FightFraming::Gather(int team, const Ref<BaseCharacter>& fighter) {
    parts[team] = fighter->modelContainer->GetAllInChildren<Renderer>();
    gatheredFrom[team] = fighter;
}

Box FightFraming::AroundPlace(int team, const BaseCharacter& fighter) const {
    const Vec2 place = Flat(fighter.Position());
    const Box drawn = DrawnFigure(fighter, parts[team]);
    return {drawn.min - place, drawn.max - place};
}

Box FightFraming::ClearArea(const std::vector<Box>& controls) {
    float floor = kWholeScreen.min.y;
    for (const Box& control : controls) floor = std::max(floor, control.max.y + kControlsMargin);
    return {{kWholeScreen.min.x + kEdgeMargin, floor}, kWholeScreen.max - Vec2(kEdgeMargin)};
}
