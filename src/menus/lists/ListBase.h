#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"

class ListItem;

/// Renders a JSON array into rows, one copy of a row template for each element.
class ListBase : public Behaviour {
public:
    /// The templates to choose from, if there are several. Each carries a `ListItem`.
    std::vector<Ref<SceneObject>> itemPrefabs;
    Ref<SceneObject> itemPrefab;
    /// By default the list's own object.
    Ref<SceneObject> itemContainer;
    /// Makes the list `itemWidth` wide for each row.
    bool autoWidth = false;
    float itemWidth = 0;
    Json listData;
    /// In the order of the data.
    std::vector<Ref<ListItem>> items;

    void Describe(Fields& fields) override;

    /// Makes the rows anew; null leaves none. A refresh keeps the rows, and needs an element for each.
    void RenderList(const Json& data, bool isRefresh = false, int itemPrefabIndex = 0);
    void UpdateItemAt(int index, const Json& itemData);
    /// Makes one copy of the row template `itemPrefabIndex`, hidden, which the next row of that template takes in place
    /// of one copied then, so that a screen whose rows are made as it opens finds them made, a frame at a time; false
    /// when `count` of that template are at hand.
    bool MakeRowAhead(int count, int itemPrefabIndex = 0);
    /// Turns `{id: amount}` into rows `{icon, label, value}`, leaving out amounts of 0.
    static Json ItemsConfigToListData(const Json& itemsConfig, std::string_view valuePrefix);

private:
    struct RowAhead {
        Ref<SceneObject> prefab;
        Ref<SceneObject> row;
    };

    void DestroyRows();
    void AddRow(const Json& itemData);
    Ref<SceneObject> PrefabAt(int itemPrefabIndex) const;
    /// A copy made ahead of `itemPrefab`, or a new one.
    Ref<SceneObject> TakeRow();

    /// Copies never shown, in the order made.
    std::vector<RowAhead> rowsAhead_;
};
