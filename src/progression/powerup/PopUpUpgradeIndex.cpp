/*
 * Shows the next step of one stat row and, on confirmation, hands the purchase back to that row.
 * OpenPopUp stores the row, which the later methods read, so it has to run before them. A step
 * that would take the stat's rank past the hero's level is blocked: the normal button is disabled
 * and a second one takes its place to flash the stars.
 */
#include "progression/powerup/PopUpUpgradeIndex.h"

#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "match/audio/AudioManager.h"
#include "menus/TopBar.h"
#include "menus/tutorial/TutorialManagerGUI.h"
#include "progression/powerup/FormUpdate.h"
#include "progression/powerup/IndexUpdate.h"

REGISTER_BEHAVIOUR(PopUpUpgradeIndex);

void PopUpUpgradeIndex::Describe(Fields& fields) {
    PopUpBase2::Describe(fields);
    REQUIRED_FIELDS(nameIndex, textLevel, textRank, textValue, textGoldCost, textRepCost, textNotEnough, textUpgrade);
    REQUIRED_FIELDS(iconStar, iconUpdate, tweenColorNeedStar, buttonUpgrade, buttonUpgradeNeedStar);
    ACTIONS(ClosePopUp, ClickUpgradeNeedStar);
}

void PopUpUpgradeIndex::OpenPopUp(Ref<IndexUpdate> row) {
    indexUpdate = row;
    nameIndex->SetText(IndexUpdate::StatName(row->nameKey));
    row->ShowPreview(*textLevel, *textRank, *textValue, *iconUpdate);
    textGoldCost->SetText(ToText(row->CostGoldUpdate()));
    textRepCost->SetText(ToText(row->CostRepUpdate()));
    textNotEnough->SetText(row->IsAffordable() ? "" : "没有足够的黄金或代表!");
    textUpgrade->SetText("升级");

    const bool needsStar = NeedsStar();
    // Has to follow the default texts above, because it overwrites both textUpgrade and
    // textNotEnough.
    if (needsStar) ShowStarNeeded();
    iconStar->SetActive(needsStar);
    buttonUpgradeNeedStar->SetActive(needsStar);
    buttonUpgrade->interactable = row->IsAffordable() && !needsStar;
    Open();
    TutorialManagerGUI::OnFinishAction(TutorialActionGUI::SelectUpgradeSpell);
}

bool PopUpUpgradeIndex::NeedsStar() const {
    const int heroLevel = ConfigManager::GetHeroLevel(FormUpdate::idHeroActive);
    // True when one more step finishes the rank. With hero level 2, a stat at rank 2 on its last
    // step is blocked, since buying would make it rank 3; at rank 1 the same step is allowed. A
    // hero at maxHeroLevel is not blocked.
    const bool completesRank = indexUpdate->levelUpdate == ConfigManager::kLevelsPerRank - 1;
    return completesRank && indexUpdate->rankUpdate >= heroLevel && heroLevel != ConfigManager::maxHeroLevel;
}

void PopUpUpgradeIndex::ShowStarNeeded() const {
    const std::string& heroId = FormUpdate::idHeroActive;
    const int level = indexUpdate->rankUpdate + 1;
    // The cast drops fractions: a threshold of 500 with 320.5 held gives 179. Below 1 the hero has
    // the experience already, so no shortage is shown.
    const int missing = static_cast<int>(ConfigManager::CONFIG_Game["expLevels"][level].ToFloat() -
                                         ConfigManager::GetHeroData(heroId)["exp"].ToFloat());
    textUpgrade->SetText("需要 " + ToText(level));
    textNotEnough->SetText(
        missing >= 1 && indexUpdate->IsAffordable()
            ? Format("需要 '{}' 关卡 {}.\n(错过 {} 经验)", ConfigManager::GetHeroName(heroId), level, missing)
            : "");
}

void PopUpUpgradeIndex::ClosePopUp() {
    // A second tap while the popup fades must not buy a second step.
    if (!isOpened) return;
    Close();
    indexUpdate->UpdateIndex();
    TutorialManagerGUI::OnFinishAction(TutorialActionGUI::StartUpgrading);
}

// Releases the lock that FormUpdate::OpenPopUpUpgradeIndex sets, whether or not a step was bought.
void PopUpUpgradeIndex::Close() {
    PopUpBase2::Close();
    TopBar::instance()->lockObj->SetActive(false);
}

void PopUpUpgradeIndex::ClickUpgradeNeedStar() const {
    tweenColorNeedStar->Get<UiRect>()->SetSize(FormUpdate::StarsSize(indexUpdate->rankUpdate + 1));
    tweenColorNeedStar->Restart();
    AudioManager::OnError();
}
