#pragma once

#include "arena/ArenaMember.h"
#include "menus/lists/ListItem.h"

class Image;
class ListBase;
class Text;

/// A row that shows one arena member with the harmful buffs on it.
class ListItem_ArenaMember : public ListItem {
public:
    Ref<Text> txtIndex, txtMMR;
    Ref<Image> imgAvatar;
    Ref<ListBase> listBuffs;
    Record<ArenaMember> mem;

    void Describe(Fields& fields) override;
    void RenderArenaItem(const Record<ArenaMember>& member);
};
