/*
 * Rebuilds the list on each render: the old rows are destroyed, then `membersData` and
 * `arenaListItems` are filled in the same order, so that one index serves both.
 */
#include "arena/cards/ListArenaMembers.h"

#include "arena/cards/ListItem_ArenaMember.h"
#include "engine/Engine.h"

REGISTER_BEHAVIOUR(ListArenaMembers);

void ListArenaMembers::RenderListArena(ArenaMembers members) {
    for (const Ref<ListItem_ArenaMember>& row : std::exchange(arenaListItems, {})) row->Object()->DestroyNow();
    membersData = std::move(members);
    for (const Record<ArenaMember>& member : membersData) {
        arenaListItems.push_back(
            itemPrefab->Copy(itemContainer ? itemContainer : Object())->Get<ListItem_ArenaMember>());
        arenaListItems.back()->RenderArenaItem(member);
    }
}
