#pragma once

#include <map>
#include <string>

#include "menus/lists/ListItemIcon.h"

/// A category tab. A row's label is its category's id in capitals, so the tab shows the name that its template gives.
class ListItem_StoreTab : public ListItemIcon {
public:
    void Describe(Fields& fields) override;
    void RenderItem(const Json& data) override;

private:
    std::map<std::string, std::string> names;
};
