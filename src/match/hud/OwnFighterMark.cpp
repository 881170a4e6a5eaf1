/*
 * Places the mark above the player's fighter each late frame, level with the top of its drawn
 * figure plus a gap. Without an active fighter that has a model, the mark stays where it was.
 */
#include "match/hud/OwnFighterMark.h"

#include "engine/Engine.h"
#include "fighter/BaseCharacter.h"
#include "fighter/controls/CharController.h"
#include "match/GameManager.h"
#include "match/camera/FightFraming.h"

REGISTER_BEHAVIOUR(OwnFighterMark);

void OwnFighterMark::Describe(Fields& fields) { OPTIONAL_FIELDS(gap, followRate); }

void OwnFighterMark::OnLateFrame() {
    const Ref<GameManager>& match = GameManager::instance();
    const Ref<BaseCharacter> own = match && match->charCtrl ? match->charCtrl->targetBC : nullptr;
    if (!own || !own->IsActive() || !own->modelContainer) return;
    const float top = FightFraming::DrawnFigure(*own).max.y + gap;
    const Vec3 at = Position();
    // A sideways jump of more than one unit sets the height at once. Otherwise it eases: at rate
    // 10 and 0.02 seconds it covers a fifth of the distance, and the cap of 1 prevents
    // overshooting on a long frame.
    const float y =
        std::abs(at.x - own->Position().x) > 1 ? top : Lerp(at.y, top, std::min(1.0f, followRate * Time::Delta()));
    SetPosition({own->Position().x, y, at.z});
}
