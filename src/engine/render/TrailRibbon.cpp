/*
 * Keeps a queue of recent places, trimmed by age at the back and fed by distance at the front in
 * each late frame, and draws the ribbon through them.
 */
#include "engine/render/TrailRibbon.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"

REGISTER_BEHAVIOUR(TrailRibbon);

void TrailRibbon::Describe(Fields& fields) {
    Ribbon::Describe(fields);
    OPTIONAL_FIELDS(lifetime, spacing);
    ACTIONS(Clear);
}

void TrailRibbon::OnLateFrame() {
    const Vec2 here = Flat(Position());
    while (!places_.empty() && Time::Now() - places_.back().time > lifetime) places_.pop_back();
    if (places_.empty() || Distance(places_.front().position, here) > spacing) places_.push_front({here, Time::Now()});
}

void TrailRibbon::Draw(DrawList& list) {
    // Starts at the present position, since the newest kept place may lie up to `spacing` behind
    // it.
    std::vector<Vec2> path{Flat(Position())};
    for (const Place& place : places_) path.push_back(place.position);
    DrawAlong(list, path);
}
