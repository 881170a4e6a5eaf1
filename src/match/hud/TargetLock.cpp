/*
 * Shows an aim level either as lit marks on a ring or as a partly filled image, and draws the
 * aiming laser as two ribbon lines. SetLevel chooses between the two displays and leaves the marks
 * to ShowMarks, while Hide restarts the group's alpha tween and also switches the laser off. The
 * two lines are copied from the template when LaserPoint first needs them and are reused after
 * that.
 */
#include "match/hud/TargetLock.h"

#include "data/Utils.h"
#include "engine/Engine.h"
#include "engine/animation/TweenAlpha.h"
#include "engine/render/LineRibbon.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"

namespace {

/// The fill runs over half of the ring.
constexpr float kFullFill = 0.5f;
constexpr float kConeMouth = 0.1f;

}  // namespace

REGISTER_BEHAVIOUR(TargetLock);

void TargetLock::Describe(Fields& fields) {
    REQUIRED_FIELDS(cgrp, imgL, imgL1f, imgPowerBacking, spnLevels, prefabLaser);
}

void TargetLock::OnFrame() {
    const float side = Position().x >= kScreenWidth / 2 ? 1 : -1;
    // The product is negative only while the scale faces the other way, so it is written just when
    // the marker changes halves of the screen.
    if (spnLevels->LocalScale().x * side < 0) spnLevels->SetLocalScale({side, 1, 1});
}

void TargetLock::SetLevel(float level, bool useProg) {
    // A fade started by Hide may still be running and would overwrite the alpha set next.
    cgrp->Get<TweenAlpha>()->Stop();
    cgrp->alpha = 1;
    imgL1f->SetActive(useProg);
    imgPowerBacking->SetActive(!useProg);
    if (useProg) {
        imgL1f->SetAlpha(1);
        imgL1f->SetFill(level * kFullFill);
    }
    // The level is cut to a whole number, so 2.7 lights two marks.
    ShowMarks(useProg ? 0 : TruncateToInt(level));
    currentLevel = level;
}

void TargetLock::ShowMarks(int count) {
    if (count > Count(imgL)) return;
    for (int mark = 0; mark < Count(imgL); ++mark) {
        const Ref<SceneObject> object = At(imgL, mark)->Object();
        // With a count of 2, mark 2 stops, mark 1 replays as the newest, and mark 0 plays only if
        // it is inactive.
        if (mark >= count) {
            Utils::StopTweens(object->GetAllInChildren<Tween>(), true);
        } else if (mark == count - 1 || !object->IsActiveSelf()) {
            Utils::PlayTweens(object->GetAllInChildren<Tween>(), true, true, true);
        }
    }
}

void TargetLock::Hide() {
    cgrp->Get<TweenAlpha>()->Restart();
    currentLevel = 0;
    HideLaserPoint();
}

void TargetLock::LaserPoint(Vec3 from, Vec3 to, float width, bool isBeam) {
    // The aim turned a quarter clockwise at unit length: from (0, 0) to (4, 0) it is (0, -1).
    const Vec3 side = WithZ(Normalized(Vec2(to.y - from.y, from.x - to.x)));
    const Vec3 atStart = side * (isBeam ? width : kConeMouth), atEnd = side * width;
    for (Ref<LineRibbon>* edge : {&lrPointerT, &lrPointerB}) {
        if (!*edge) *edge = prefabLaser->Copy()->Get<LineRibbon>();
        (*edge)->SetActive(true);
    }
    lrPointerT->SetEnds(from + atStart, to + atEnd);
    lrPointerB->SetEnds(from - atStart, to - atEnd);
}

void TargetLock::HideLaserPoint() {
    for (const Ref<LineRibbon>& edge : {lrPointerT, lrPointerB}) {
        if (edge) edge->SetActive(false);
    }
}
