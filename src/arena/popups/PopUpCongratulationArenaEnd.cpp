/*
 * Fills and plays one popup for two occasions, the end of an arena season and a new VIP level,
 * told apart by the title index. A single call opens it, writes the names, picks the pictures,
 * renders the rewards, starts the animations and keeps the callback. Closing it refreshes the top
 * bar and then runs that callback.
 */
#include "arena/popups/PopUpCongratulationArenaEnd.h"

#include "arena/FirebaseMP.h"
#include "data/ConfigManager.h"
#include "data/helpers/SceneHelpers.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/LineLayout.h"
#include "engine/ui/Text.h"
#include "menus/GUIManager2.h"
#include "menus/TopBar.h"
#include "menus/lists/ListBase.h"
#include "menus/popups/PopUpCongratulation.h"

REGISTER_BEHAVIOUR(PopUpCongratulationArenaEnd);

namespace {

constexpr float kInputBlockSeconds = 1;

}  // namespace

void PopUpCongratulationArenaEnd::Describe(Fields& fields) {
    PopUpBase2::Describe(fields);
    REQUIRED_FIELDS(objExpired, txtExpired, nameRankOld, nameRankNew, nameRankUnlock, nameTitle, imageRankOld,
                    imageRankNew);
    REQUIRED_FIELDS(imageRankUnlock, iconRankDownUp, spriteNameTitle, spriteRankDownUp, animShow, hlg, listRewards);
    OPTIONAL_FIELDS(itemWidth);
}

void PopUpCongratulationArenaEnd::Show(const Json& data, const std::string& nameOld, const std::string& imageOld,
                                       const std::string& nameNew, const std::string& imageNew, int rankUp,
                                       int indexSpriteNameTitle, std::function<void()> onClose, bool isExpired) {
    const bool isSeason = indexSpriteNameTitle == kSeasonTitle;
    GUIManager2::instance()->BlockInputFor(kInputBlockSeconds);
    Open();
    nameRankOld->SetText(nameOld);
    nameRankNew->SetText(nameNew);
    nameRankUnlock->SetText(nameNew);
    nameTitle->SetSprite(At(spriteNameTitle, indexSpriteNameTitle));
    ShowBadges(imageOld, imageNew, rankUp, isSeason);
    // An expired rank shows no rewards: the list gets null in place of the data.
    ShowRewards(isExpired ? nullptr : data);
    animShow->Play("Show");
    PlayAnimShowList();
    if (isSeason) FirebaseMP::ClaimReward(FirebaseMP::selectedRankType);
    OnClosePopUp = std::move(onClose);
    ShowExpiry(isExpired);
}

void PopUpCongratulationArenaEnd::ShowBadges(const std::string& imageOld, const std::string& imageNew, int rankUp,
                                             bool isSeason) const {
    // A season shows both badges even if the old picture is empty. A VIP level without an old
    // picture shows the single badge instead of the pair and its arrow.
    const bool isSingle = !isSeason && imageOld.empty();
    const std::string folder = isSeason ? "Prefabs/GUI2/Rank/SampleSize/" : "Prefabs/GUI2/Vip/";
    for (const Ref<Image>& part : {imageRankOld, imageRankNew, iconRankDownUp}) part->SetActive(!isSingle);
    imageRankUnlock->SetActive(isSingle);
    if (isSingle) return imageRankUnlock->LoadSprite(folder + imageNew);
    imageRankOld->LoadSprite(folder + imageOld);
    imageRankNew->LoadSprite(folder + imageNew);
    // Outside a season `rankUp` is ignored and the first sprite is taken, so a VIP change reads as
    // a promotion.
    iconRankDownUp->SetSprite(At(spriteRankDownUp, isSeason ? rankUp : 0));
}

void PopUpCongratulationArenaEnd::ShowRewards(const Json& data) const {
    listRewards->RenderList(data);
    if (listRewards->items.empty()) return;
    const Ref<SceneObject> row = listRewards->Object();
    // Moves the row by half of what the item width leaves after one spacing for each reward, times
    // the row's scale. With width 100, spacing 120, three rewards and scale 1 that is (100 - 360)
    // / 2 = -130.
    SetLocalX(row, (itemWidth - hlg->spacing * static_cast<float>(data.Count())) / 2 * row->LocalScale().x);
}

void PopUpCongratulationArenaEnd::PlayAnimShowList() const { PopUpCongratulation::StaggerRows(*listRewards); }

void PopUpCongratulationArenaEnd::ShowExpiry(bool isExpired) const {
    objExpired->SetActive(isExpired);
    if (!isExpired) return;
    // The setting is in minutes and the text in whole days, rounded up: 10080 minutes reads as 7
    // days, and 10081 as 8.
    const TimeSpan absence = TimeSpan::FromMinutes(ConfigManager::CONFIG_Arena["time"]["expire"].ToDouble());
    txtExpired->SetText(
        Format("Your rank was decreased due to inactivity in Arena (more than <color=yellow>{} days</color>)",
               ToText(std::ceil(absence.TotalDays()))));
}

// The base closes first, so that a popup shown again by the callback is not closed by this same
// call. The callback may be empty.
void PopUpCongratulationArenaEnd::Close() {
    PopUpBase2::Close();
    TopBar::instance()->RefreshResource();
    // A copy, because the callback may show the next level.
    if (const auto onClose = OnClosePopUp) onClose();
}
