#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

class Image;
class ListItemChild;
class Text;

/// One slot of a group of consumable items, for a screen to fill.
class ItemConsumable : public Behaviour {
public:
    /// The item's place in the merged catalogue, and its id.
    int idConsumable = 0;
    std::string nameKey;
    /// The kind of group that lists it.
    std::string type;
    std::string nameDisplay;
    std::string desc;
    int price = 0;
    std::string currencyType;

    Ref<Text> amountText, priceText;
    Ref<Image> iconImage;
    Ref<ListItemChild> itemFather;

    void Describe(Fields& fields) override;
};
