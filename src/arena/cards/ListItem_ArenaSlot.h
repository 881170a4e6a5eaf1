#pragma once

#include "menus/lists/ListItem.h"

class ListBase;

/// A row that also shows the item ids under its element's `buffs`.
class ListItem_ArenaSlot : public ListItem {
public:
    void Describe(Fields& fields) override;
    void RenderItem(const Json& data) override;

private:
    Ref<ListBase> listBuffs;
};
