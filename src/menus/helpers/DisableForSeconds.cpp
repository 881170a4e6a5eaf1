/*
 * Activates its object and schedules the deactivation, after dropping a countdown that still runs,
 * which would otherwise cut the new one short.
 */
#include "menus/helpers/DisableForSeconds.h"

#include "engine/Engine.h"

REGISTER_BEHAVIOUR(DisableForSeconds);

namespace {

constexpr float kTick = 0.5f;

}  // namespace

void DisableForSeconds::Describe(Fields& fields) {
    OPTIONAL_FIELDS(timeDisable);
    ACTIONS(StartCountdown);
}

void DisableForSeconds::StartCountdown() {
    SetActive(true);
    StopRoutines();
    // Rounds up to whole ticks and waits for at least one: 1.2 seconds become 1.5, and 0 becomes
    // 0.5.
    After(std::max(1.0f, std::ceil(timeDisable / kTick)) * kTick, [this] { SetActive(false); });
}
