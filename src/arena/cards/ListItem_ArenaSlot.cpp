/*
 * Adds an element's buffs to a plain row, handing each id to the nested list as both `id` and
 * `icon`.
 */
#include "arena/cards/ListItem_ArenaSlot.h"

#include "engine/Engine.h"
#include "menus/lists/ListBase.h"

REGISTER_BEHAVIOUR(ListItem_ArenaSlot);

void ListItem_ArenaSlot::Describe(Fields& fields) {
    ListItem::Describe(fields);
    REQUIRED_FIELDS(listBuffs);
}

void ListItem_ArenaSlot::RenderItem(const Json& data) {
    ListItem::RenderItem(data);
    // Without the key the nested list stays as it was.
    if (!itemData.ContainsKey("buffs")) return;
    const Json icons = Json::Array();
    for (const Json& buffId : itemData["buffs"].Values()) icons.Add(Json::Object({{"id", buffId}, {"icon", buffId}}));
    listBuffs->RenderList(icons);
}
