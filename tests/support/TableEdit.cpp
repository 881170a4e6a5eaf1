#include "support/TableEdit.h"

#include "data/ConfigManager.h"

void TableEdit::Run(const std::function<void()>& edit) {
    std::vector<Json> frozen;
    for (const auto& [table, name] : ConfigManager::NamedTables()) frozen.push_back(*table);
    // A record of the store's catalogue may be a copy of its own, made when it took the host's price.
    for (const Json& record : ConfigManager::mergedInventoryConfig.Values()) frozen.push_back(record);
    std::erase_if(frozen, [](const Json& value) { return !value.IsFrozen(); });
    for (const Json& value : frozen) SetFrozen(value, false);
    edit();
    for (const Json& value : frozen) SetFrozen(value, true);
}
