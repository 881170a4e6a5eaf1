#pragma once

#include "menus/lists/ListItem.h"

class TweenNumber;

/// A row whose value can count up.
class ListItemScoreboard : public ListItem {
public:
    Ref<TweenNumber> twnNumber;

    void Describe(Fields& fields) override;
    /// Counts from the number that shows, after a pause.
    void TweenNum(int toVal);
};
