/*
 * Replaces the label written by the base class with the name listed for the row's id; an id
 * without a name keeps that label.
 */
#include "store/ListItem_StoreTab.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"

REGISTER_BEHAVIOUR(ListItem_StoreTab);

void ListItem_StoreTab::Describe(Fields& fields) {
    ListItemIcon::Describe(fields);
    REQUIRED_FIELDS(names);
}

void ListItem_StoreTab::RenderItem(const Json& data) {
    ListItemIcon::RenderItem(data);
    if (const auto name = names.find(itemData["id"].ToString()); name != names.end()) txtLabel->SetText(name->second);
}
