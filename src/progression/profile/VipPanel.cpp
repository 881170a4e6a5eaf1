/*
 * Fills one panel from a level's record in CONFIG_VIP. Show drives the rest: it sets the price and
 * badge, then passes the record's rewards and benefits to the two helpers. The panel keeps no
 * level of its own, so whatever a call does not overwrite stays from the call before. Cost needs
 * no panel and also serves the progress bar of the popup.
 */
#include "progression/profile/VipPanel.h"

#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"

REGISTER_BEHAVIOUR(VipPanel);

namespace {

constexpr Color kOwnPlate = Color::FromHex(0x6dd1ff), kOtherPlate = Color::FromHex(0x485155);
constexpr float kOtherAlpha = 0.5f;
/// The position of the cube among a level's rewards.
constexpr int kCubeReward = 3;

// Keys look like "vip3". Both callers deal with level 0 before they get here.
Json LevelConfig(int level) { return ConfigManager::CONFIG_VIP[Format("vip{}", level)]; }

}  // namespace

void VipPanel::Describe(Fields& fields) {
    REQUIRED_FIELDS(infoVip, nameVipBase, imageVip, imageCube, nameVip, diamond, amountGold, amountDiamond, amountRep,
                    amountCube, textVipBase, textVip);
}

int VipPanel::Cost(int level) { return level > 0 ? LevelConfig(level)["cost"].ToInt() : 0; }

void VipPanel::Show(int level, bool isOwn) const {
    diamond->SetText(ToText(Cost(level)));
    imageVip->SetActive(level > 0);
    nameVipBase->SetActive(level > 0);
    // At level 0 the reward and benefit texts keep the words of an earlier level, and only this
    // alpha hides them.
    infoVip->alpha = 0;
    if (level == 0) return;

    infoVip->alpha = isOwn ? 1 : kOtherAlpha;
    nameVipBase->color = isOwn ? kOwnPlate : kOtherPlate;
    nameVip->color = isOwn ? kBlack : kWhite;
    nameVip->SetText(Format("会员 {}", level));
    imageVip->LoadSprite(Format("Prefabs/GUI2/Vip/vip{}", level));
    ShowRewards(LevelConfig(level)["reward"]);
    ShowBenefits(LevelConfig(level)["benefit"]);
}

void VipPanel::ShowRewards(const Json& reward) const {
    amountGold->SetText("x" + reward["gold"].ToString());
    amountDiamond->SetText("x" + reward["diamond"].ToString());
    amountRep->SetText("x" + reward["rep"].ToString());
    // The cube is read by position because its key differs with the reward: the key at that
    // position also names the icon. The order of a reward's members in the configuration therefore
    // matters.
    amountCube->SetText("x" + reward[kCubeReward].ToString());
    imageCube->LoadSprite(Format("{}{}", ConfigManager::iconPath_item, reward.GetKeyByIndex(kCubeReward)));
}

void VipPanel::ShowBenefits(const Json& benefit) const {
    // Runs over the panel's rows, not over the benefits, so that rows past the last benefit are
    // emptied of an earlier level's words.
    for (int row = 0; row < Count(textVip); ++row) {
        std::array<std::string, 2> words;
        if (row < benefit.Count()) words = GetName(benefit.GetKeyByIndex(row), benefit[row].ToFloat());
        At(textVipBase, row)->SetText(words[0]);
        At(textVip, row)->SetText(words[1]);
    }
}

std::array<std::string, 2> VipPanel::GetName(const std::string& key, float value) {
    const std::string number = ToText(value);
    if (key == "dailyGiftReward") return {"每日礼物:", "奖励 x" + number + " (不申请项目)"};
    if (key == "versusLockDur") return {"对战:", "英雄的锁定时间降低为 " + number + " 分钟"};
    if (key == "galaxyReward") return {"星系:", "比赛奖励x" + number + " (不申请项目)"};
    if (key == "versusReward") return {"对抗:", "比赛奖励x" + number};
    // "limitedBuys" is a known benefit without a text, so its row stays blank with no report. Any
    // other key that gets here is logged too.
    if (key != "limitedBuys") Log::Problem("Error: Lỗi Vip User" + key);
    return {};
}
