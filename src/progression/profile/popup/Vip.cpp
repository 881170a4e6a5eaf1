/*
 * Compares the player's VIP level with another one. PrepareVip reads the level into `indexMyVip`,
 * sets up the level buttons and chooses a first level to compare. ClickToVip places the marker,
 * fills the lower level on the left and the higher on the right, and hands the compared level to
 * ShowVipProgress for the bar. PrepareVip must therefore run before the others.
 */
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "progression/profile/PopUpUserInfo.h"
#include "progression/profile/VipPanel.h"
#include "store/PopUpStore.h"

namespace {

constexpr int kTopLevel = 10;
constexpr int kBarWidth = 484;
/// The marker of a level stands at `level * kButtonPitch + kMarkerOrigin`.
constexpr float kButtonPitch = 143, kMarkerOrigin = -797;
constexpr Color kPassedLevel = Color::FromHex(0x414141), kOwnLevel = Color::FromHex(0x6dd1ff);

}  // namespace

void PopUpUserInfo::PrepareVip() {
    indexMyVip = ConfigManager::myVIPLevel();
    for (int level = 1; level <= Count(listButtonVip); ++level) {
        const Ref<Text> label = At(listButtonVip, level - 1);
        label->color = level > indexMyVip ? kWhite : level == indexMyVip ? kOwnLevel : kPassedLevel;
        // Only levels above the player's own can be clicked; passed levels and the own one are
        // just coloured.
        label->Object()->GetInParents<Button>()->interactable = level > indexMyVip;
    }
    ClickToVip(std::min(indexMyVip + 1, kTopLevel));
}

void PopUpUserInfo::ClickToVip(int index) const {
    activeVip->SetLocalPosition(
        {static_cast<float>(index) * kButtonPitch + kMarkerOrigin, activeVip->LocalPosition().y, 0});
    int shown = index;
    // Comparing the own level with itself would fill both panels alike, so a neighbour is taken.
    // At level 10, PrepareVip asks for min(11, 10) = 10, and this makes it 9: the left panel shows
    // 9 and the right one 10 as the player's own.
    if (index == indexMyVip) shown += index == kTopLevel ? -1 : 1;
    infoVipLeft->Show(std::min(shown, indexMyVip), shown > indexMyVip);
    infoVipRight->Show(std::max(shown, indexMyVip), shown < indexMyVip);
    buttonBuyDiamond->SetActive(indexMyVip == 0);
    ShowVipProgress(shown);
}

void PopUpUserInfo::ShowVipProgress(int shownLevel) const {
    const int64_t own = VipPanel::Cost(indexMyVip), goal = VipPanel::Cost(shownLevel);
    if (shownLevel < indexMyVip) {
        textDiamond->SetText(indexMyVip == kTopLevel ? "0 更多" : Format("{} more", own - goal));
        return vipBar->SetWidth(kBarWidth);
    }
    const int64_t bought = ConfigManager::DATA_GAMESAVE["boughtDiamonds"].ToLong();
    // The bar covers only the stretch between the two prices. If the own level costs 100, the goal
    // 300 and 150 are bought, the width is 50 * 484 / 200 = 121. Equal prices give 0 instead of a
    // division by zero, and the clamp below catches a purchase total outside the stretch.
    const int64_t width = goal == own ? 0 : (bought - own) * kBarWidth / (goal - own);
    textDiamond->SetText(Format("{} more", goal - bought));
    vipBar->SetWidth(static_cast<float>(Clamp(width, 0, kBarWidth)));
}

void PopUpUserInfo::OpenPopUpBuyDiamond() {
    PopUpStore::OpenOn(StoreCategory::diamond);
    Close();
}
