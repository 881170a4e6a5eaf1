#pragma once

#include <vector>

#include "arena/OnlineClient.h"
#include "menus/lists/ListBase.h"

class ListItem_ArenaMember;

/// A list with one `ListItem_ArenaMember` for each member.
class ListArenaMembers : public ListBase {
public:
    std::vector<Ref<ListItem_ArenaMember>> arenaListItems;
    ArenaMembers membersData;

    void RenderListArena(ArenaMembers members);
    void RemoveAllItems() { RenderListArena({}); }
};
