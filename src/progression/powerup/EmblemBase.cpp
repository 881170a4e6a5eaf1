/*
 * Fills an emblem's card from its configuration and the save. `Show` binds the card to an emblem,
 * and must run before `Config` or `Level` can answer for that emblem, since both look it up
 * through `idEmblem`. `ShowEquipped` only changes the label, mark and background, so it can be
 * called again without rebuilding the card.
 */
#include "progression/powerup/EmblemBase.h"

#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_BEHAVIOUR(EmblemBase);

namespace {

constexpr const char* kStatNames[] = {"\n法力值\n近战\n法力", "\n生命值\n盔甲\n忍耐", "\n生命值\n近战",
                                      "\n暴击率\n暴击效果",   "\n生命值\n盔甲",       "\n法力值\n法力",
                                      "\n生命值\n抵抗力",     "\n法力值\n抗体再生"};
// Emblems past the end of the table share its last entry: with 8 entries, index 9 uses entry 7.
constexpr int kLastNamed = std::size(kStatNames) - 1;
constexpr Color kSpare{0, 0, 0, 0.4f}, kEquipped{1, 0.835f, 0.443f, 0.4f};

}  // namespace

void EmblemBase::Describe(Fields& fields) {
    REQUIRED_FIELDS(iconItem, iconItemBase, backgroundItem, textNameItem, textBaseItem, textPercentItem, textEquipItem,
                    textEquipItem2);
    REQUIRED_FIELDS(buttonEquipItem, buttonEquipItem2, buttonEquipItem3, effectObj);
}

Json EmblemBase::Config() const { return ConfigManager::CONFIG_Equips["emblem"][ToText(idEmblem)]; }

int EmblemBase::Level() const { return ConfigManager::DATA_GAMESAVE["equipped"]["emblems"][idEmblem].ToInt(); }

void EmblemBase::Show(int index, const std::function<void()>& onEquip) {
    // Set first, because the `Config` and `Level` calls below depend on it.
    idEmblem = index;
    iconItem->LoadSprite(kIconPath + ToText(index));
    iconItemBase->LoadSprite(kIconPath + ("Base_" + ToText(index)));
    textNameItem->SetText(Config()["name"].ToString());
    textBaseItem->SetText(kStatNames[std::min(index, kLastNamed)]);
    std::string percentages;
    valueBuff.clear();
    for (const Json& value : Config()["stats"].Values()) {
        valueBuff.push_back(value.ToFloat());
        // A zero stays in `valueBuff` to keep the positions aligned, but gets no line of text.
        // Stats of 10, 0 and 5 store three values and print two lines. The leading line break
        // matches the one in `kStatNames`.
        if (valueBuff.back() != 0) percentages += "\n" + ToText(valueBuff.back()) + "%";
    }
    textPercentItem->SetText(percentages);
    for (const Ref<Button>& button : {buttonEquipItem, buttonEquipItem2, buttonEquipItem3}) {
        button->interactable = Level() != 0;
        button->onClick.Clear();
        button->onClick.Connect(this, onEquip);
    }
    ConfigManager::AttachUIAudio(Object());
}

void EmblemBase::ShowEquipped(bool isEquipped) const {
    textEquipItem->SetText(isEquipped ? "已装备" : "装备");
    textEquipItem2->SetText(isEquipped ? "*" : "");
    backgroundItem->color = isEquipped ? kEquipped : kSpare;
}
