/*
 * Fills a row from a member and keeps the record in `mem`, where `ArenaMemberZoneGroup` finds the
 * user id for taps.
 */
#include "arena/cards/ListItem_ArenaMember.h"

#include "arena/FirebaseMP.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/lists/ListBase.h"

REGISTER_BEHAVIOUR(ListItem_ArenaMember);

void ListItem_ArenaMember::Describe(Fields& fields) {
    ListItem::Describe(fields);
    REQUIRED_FIELDS(txtIndex, txtMMR, imgAvatar, listBuffs);
}

void ListItem_ArenaMember::RenderArenaItem(const Record<ArenaMember>& member) {
    mem = member;
    // Each buff becomes an element with its id as the icon. With no buffs the nested list is
    // hidden.
    const Json icons = Json::Array();
    for (const auto& [buffId, buff] : mem->negativeBuffs) icons.Add(Json::Object({{"icon", buffId}}));
    listBuffs->SetActive(icons.Count() > 0);
    listBuffs->RenderList(icons);
    txtLabel->SetText(mem->name);
    txtMMR->SetText(ToText(mem->ammr));
    FirebaseMP::ShowAvatar(imgAvatar, mem->avaId);
}
