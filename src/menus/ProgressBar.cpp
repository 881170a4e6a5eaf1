/*
 * Stores a progress value and shows it on the fill and on whichever labels are set; the tween can
 * then replay it from empty.
 */
#include "menus/ProgressBar.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/tweens/TweenProg.h"

REGISTER_BEHAVIOUR(ProgressBar);

void ProgressBar::Describe(Fields& fields) {
    REQUIRED_FIELDS(fill);
    OPTIONAL_FIELDS(subFill, maxCount, txtCount, txtPercent, twnProg);
}

void ProgressBar::SetProgress(float value) {
    storedProgress = value;
    fill->SetFill(value);
    if (txtPercent) txtPercent->SetText(Format("{}%", RoundToInt(value * 100)));
    if (!txtCount) return;
    // Rounded up, so a little progress already counts: 0.25 of 10 gives 3. A count of 0 hides the
    // label.
    const int count = CeilToInt(value * static_cast<float>(maxCount));
    txtCount->SetActive(count > 0);
    if (count > 0) txtCount->SetText(ToText(count));
}

void ProgressBar::PlayAnimFill() {
    if (!twnProg) return;
    twnProg->from = 0;
    twnProg->to = storedProgress;
    twnProg->Restart();
}
