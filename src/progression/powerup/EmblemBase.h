#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

class Button;
class Image;
class Text;

/// An emblem's card on the power-up screen.
class EmblemBase : public Behaviour {
public:
    static constexpr const char* kIconPath = "Prefabs/GUI/Equip/Emblem/FormEmblem/";

    int idEmblem = 0;
    /// The emblem's percentages, in the order of the menu root's `keyBuff`.
    std::vector<float> valueBuff;
    Ref<Text> textBaseItem, textPercentItem, textEquipItem;
    Ref<SceneObject> effectObj;

    void Describe(Fields& fields) override;
    /// `onEquip` replaces what the buttons did before. They are disabled for an emblem that is not owned.
    void Show(int index, const std::function<void()>& onEquip);
    void ShowEquipped(bool isEquipped) const;
    Json Config() const;
    /// 0 when it is not owned.
    int Level() const;

private:
    Ref<Image> iconItem, iconItemBase, backgroundItem;
    Ref<Text> textNameItem, textEquipItem2;
    Ref<Button> buttonEquipItem, buttonEquipItem2, buttonEquipItem3;
};
