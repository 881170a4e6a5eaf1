/*
 * On death, switches the hit box off at once and deactivates the object two seconds later.
 */
#include "match/maps/MinionBase.h"

#include "engine/Engine.h"
#include "engine/collision/BoxCollider.h"

REGISTER_BEHAVIOUR(MinionBase);

namespace {

constexpr float kSecondsToRemoval = 2;

}  // namespace

void MinionBase::SettleDeath() {
    hitBox->SetEnabled(false);
    After(kSecondsToRemoval, [this] { SetActive(false); });
}
