/*
 * Builds the emblem cards and keeps the hero's equipped emblem, the saved choice and the details
 * on screen in step. UpdateEmblem has to run before RestoreEmblem, which looks the saved index up
 * in emblemList. Equipping and unequipping both set emblemHeroUsing first, then redraw through
 * ShowEmblemInUse and save.
 */
#include "progression/powerup/FormUpdate.h"

#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/FactoryObject.h"
#include "menus/tutorial/TutorialManagerGUI.h"
#include "progression/powerup/EmblemBase.h"

namespace {

// Cards stack downwards: 665, 475, 285 and so on.
constexpr float kFirstCardY = 665, kCardPitch = 190;
constexpr const char* kPowerCaption = "英雄的力量: ";

}  // namespace

void FormUpdate::UpdateEmblem() {
    const int count = ConfigManager::CONFIG_Equips["emblem"].Count();
    factoryEmblem->CreateObj(count);
    emblemList.clear();
    for (int i = 0; i < count; ++i) {
        const Ref<SceneObject> card = At(factoryEmblem->listComponents, i);
        card->SetName("Emblem_" + ToText(i));
        card->SetLocalPosition({card->LocalPosition().x, kFirstCardY - kCardPitch * static_cast<float>(i), 0});
        emblemList.push_back(card->Get<EmblemBase>());
        emblemList.back()->Show(i, WhileAlive([this, i] { UsingEmblem(At(emblemList, i)); }));
    }
}

void FormUpdate::RestoreEmblem() {
    const int saved = TryParseInt(ConfigManager::GetHeroData(idHeroActive)["emblem"].ToString()).value_or(-1);
    // Text that is no number becomes -1 and lands here too, as do an index beyond the list and an
    // emblem at level 0. Each case clears the saved choice.
    if (saved < 0 || saved >= Count(emblemList) || At(emblemList, saved)->Level() == 0) return UnequipEmblem();
    UsingEmblem(At(emblemList, saved));
}

void FormUpdate::UsingEmblem(Ref<EmblemBase> emblem) {
    // Set before ShowEmblemInUse, which compares the cards with it and lets LoadHeroDetail read
    // its bonuses. This method serves restoring as well as tapping, so opening the screen also
    // saves.
    emblemHeroUsing = emblem;
    ConfigManager::GetHeroData(idHeroActive).Set("emblem", emblem->idEmblem);
    iconItemUsing->LoadSprite(EmblemBase::kIconPath + ("Active/" + ToText(emblem->idEmblem)));
    // Reuses the sprite loaded on the line above, so the two lines can't be swapped.
    iconEmblemFull->SetSprite(iconItemUsing->GetSprite());
    nameEmblemUsing->SetText(emblem->Config()["name"].ToString());
    descEmblemUsing->SetText(emblem->Config()["desc"].ToString());
    textLevelItemUsing->SetText("等级." + ToText(emblem->Level()));
    textBaseItemUsing->SetText(emblem->textBaseItem->GetText());
    textPercentItemUsing->SetText(emblem->textPercentItem->GetText());
    ShowEmblemInUse(true);
    ConfigManager::ReportAccountPower();
    ConfigManager::SaveGame();
    TutorialManagerGUI::OnFinishAction(TutorialActionGUI::EquipEmblem);
}

void FormUpdate::UnequipEmblem() {
    emblemHeroUsing = nullptr;
    ConfigManager::GetHeroData(idHeroActive).Set("emblem", "");
    ShowEmblemInUse(false);
    ConfigManager::ReportAccountPower();
    ConfigManager::SaveGame();
}

void FormUpdate::ShowEmblemInUse(bool isShown) const {
    iconEmblemFull->SetActive(isShown);
    iconItemUsing->SetActive(isShown);
    infoEmblemUsingObj->SetActive(isShown);
    // A null emblemHeroUsing matches no card, which clears the equipped marks.
    for (const Ref<EmblemBase>& card : emblemList) card->ShowEquipped(card == emblemHeroUsing);
    // Rewrites the stat texts from their base values, so the previous emblem's bonus disappears
    // before a new one is appended.
    LoadHeroDetail();
    ShowPower(kPowerCaption);
}
