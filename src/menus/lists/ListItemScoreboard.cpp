/*
 * Counts a row's value from the number now in its text to a new one, through a number tween.
 */
#include "menus/lists/ListItemScoreboard.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "menus/tweens/TweenNumber.h"

REGISTER_BEHAVIOUR(ListItemScoreboard);

namespace {

constexpr float kCountDelay = 1.2f;
constexpr float kCountSeconds = 0.3f;

}  // namespace

void ListItemScoreboard::Describe(Fields& fields) {
    ListItem::Describe(fields);
    REQUIRED_FIELDS(twnNumber);
}

// Needs `txtValue`, though the base leaves it optional. From 120 to 150, the count starts after
// 1.2 seconds and ends at 1.5.
void ListItemScoreboard::TweenNum(int toVal) {
    const int shown = ParseInt(txtValue->GetText());
    if (shown == toVal) return;
    twnNumber->from = static_cast<float>(shown);
    twnNumber->to = static_cast<float>(toVal);
    twnNumber->duration = kCountSeconds;
    twnNumber->delay = kCountDelay;
    twnNumber->Restart();
}
