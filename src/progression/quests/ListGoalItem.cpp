/*
 * Draws the row of one goal and books its rewards. RenderItem derives the row's state from the
 * goal's record, then sets the button, the bar, the rewards and the icon. ShowRewards leaves the
 * scaled rewards in `rewardConfig`, and OnClickClaim later pays out exactly those. Subclasses give
 * the diamond factor, the caption, the item source and what follows a claim.
 */
#include "progression/quests/ListGoalItem.h"

#include "data/ConfigManager.h"
#include "data/Goals.h"
#include "engine/Engine.h"
#include "engine/animation/TweenColor.h"
#include "engine/animation/TweenScale.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/ProgressBar.h"
#include "menus/lists/ListBase.h"
#include "menus/popups/PopUpCongratulation.h"
#include "progression/quests/PopUpAchievements.h"

void ListGoalItem::Describe(Fields& fields) {
    ListItem::Describe(fields);
    REQUIRED_FIELDS(twnScale_completed, twnColor_completed, imgCompleted, listRewards, prog, imgIcon, btnClaim,
                    txtClaim);
}

void ListGoalItem::RenderItem(const Json& data) {
    ListItem::RenderItem(data);
    Object()->SetName(itemData["id"].ToString());
    const float progress = itemData["progress"].ToFloat();
    isRevealed = true;
    isUnlocked = progress >= Goals::kFinished;
    isClaimed = Goals::IsClaimed(itemData);
    // A row can be rendered more than once, and without this its click handlers would pile up.
    btnClaim->onClick.Clear();
    btnClaim->onClick.Connect(this, [this] { OnClickClaim(); });
    RefreshTextClaim();
    prog->SetProgress(Clamp01(progress / Goals::kFinished));
    ShowRewards();
    ShowIcon();
}

void ListGoalItem::RefreshTextClaim() const {
    btnClaim->SetActive(isUnlocked);
    btnClaim->interactable = isUnlocked && !isClaimed;
    imgCompleted->SetActive(isUnlocked && isClaimed);
    txtClaim->SetText(isClaimed ? "要求" : ClaimCaption());
}

void ListGoalItem::ShowRewards() {
    // Works on a clone so that the scaled diamonds never reach the record. Otherwise each
    // rendering would scale them again: with a factor of 1.5, 10 would become 15 and then 23.
    rewardConfig = itemData["rewards"].Clone();
    if (rewardConfig.ContainsKey("diamond"))
        rewardConfig.Set("diamond", CeilToInt(DiamondFactor() * rewardConfig["diamond"].ToFloat()));
    const Json rows = Json::Array();
    for (const auto& [id, amount] : rewardConfig.Members()) rows.Add(Json::Object({{"value", amount}, {"icon", id}}));
    listRewards->RenderList(rows);
}

void ListGoalItem::ShowIcon() const {
    PopUpAchievements& popUp = *PopUpAchievements::instance();
    // A goal without an icon reads as -1 and gets a random one, as does an index beyond the
    // sprites. The choice is stored in the record, so later renderings keep the same icon.
    if (!HasIndex(popUp.questIconSprites, itemData.Get("iconIndex", -1).ToInt()))
        itemData.Set("iconIndex", popUp.GetRandomQuestIcon());
    imgIcon->SetSprite(At(popUp.questIconSprites, itemData["iconIndex"].ToInt()));
}

void ListGoalItem::OnClickClaim() {
    if (isClaimed || !isUnlocked) return;
    // Set before anything else, so that a second click stops at the check above.
    isClaimed = true;
    RefreshTextClaim();
    twnScale_completed->Restart();
    twnColor_completed->Restart();
    // The mark and the payment stay in one block: a save with only the payment would let the goal
    // be claimed again, and one with only the mark would lose the rewards. OnClaimed comes last
    // because it looks for goals still unclaimed and may draw new quests.
    ConfigManager::SaveOnceAfter([this] {
        itemData.Set("isClaimed", true);
        ConfigManager::AddItemsToInventory(rewardConfig, Source());
        PopUpCongratulation::instance()->Show(listRewards->listData, false);
        OnClaimed();
    });
}
