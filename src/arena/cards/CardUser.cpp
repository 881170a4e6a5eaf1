/*
 * Draws a member on a card and tells whether that card can be chosen. `RenderItem` stores the
 * record and draws everything, while `RenderUser` alone draws the identity and score and needs
 * `aMember` set beforehand. `CanBeTargeted` and `ShowFreeSlots` look at which parts are active,
 * not at the member, so they go by the latest `RenderItem`.
 */
#include "arena/cards/CardUser.h"

#include "arena/FirebaseMP.h"
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_BEHAVIOUR(CardUser);

void CardUser::Describe(Fields& fields) {
    REQUIRED_FIELDS(imageUser, sttUser, nameUser, rankPointUser);
    OPTIONAL_FIELDS(baseUser, nullUser, lineBoder, hideObj, showObj, itemBuff, itemBuffTime);
    OPTIONAL_FIELDS(itemDebuff, countdownItemDebuff, itemDebuffBase, timeItemDebuff);
}

void CardUser::RenderUser() {
    idAccount = aMember->userId;
    sttUser->SetText(ToText(idCard));
    nameUser->SetText(aMember->name);
    rankPointUser->SetText(ToText(aMember->ammr));
    FirebaseMP::ShowAvatar(imageUser, aMember->avaId);
}

void CardUser::RenderItem(const Record<ArenaMember>& itemData) {
    aMember = itemData;
    RenderUser();
    RenderDebuffs();
    RenderProtection();
}

// One index runs through the slot lists and the member's buffs. The fill is cleared before the
// early exit so that a slot that has come free keeps no old countdown. Minutes are cut, not
// rounded: 119 seconds left read "1m".
void CardUser::RenderDebuffs() const {
    for (int slot = 0; slot < Count(itemDebuff); ++slot) {
        const bool isUsed = HasIndex(aMember->negativeBuffs, slot);
        At(itemDebuff, slot)->SetActive(isUsed);
        At(itemDebuffBase, slot)->SetActive(isUsed);
        At(countdownItemDebuff, slot)->SetFill(0);
        if (!isUsed) continue;
        const auto& [buffId, buff] = At(aMember->negativeBuffs, slot);
        At(itemDebuff, slot)->LoadSprite(std::string(ConfigManager::iconPath_item) + buffId);
        At(timeItemDebuff, slot)->SetText(Format("{}m", TruncateToInt(buff.TimeLeft().TotalMinutes())));
        At(countdownItemDebuff, slot)->SetFill(buff.ShareLeft(buffId));
    }
}

void CardUser::RenderProtection() const {
    itemBuff->SetActive(aMember->hasProtection);
    for (const auto& [buffId, buff] : aMember->positiveBuffs) {
        if (buffId == "cloak") itemBuffTime->SetFill(buff.ShareLeft(buffId));
    }
}

void CardUser::ShowFreeSlots(bool isShown) const {
    for (int slot = 0; slot < Count(itemDebuff); ++slot)
        At(itemDebuffBase, slot)->SetActive(isShown || At(itemDebuff, slot)->IsActiveSelf());
}

bool CardUser::CanBeTargeted() const {
    // `all_of` is true for an empty list, so a card without slots counts as full.
    const bool isFull = std::ranges::all_of(itemDebuff, [](const Ref<Image>& icon) { return icon->IsActiveSelf(); });
    return !isFull && !itemBuff->IsActiveSelf() && !lineBoder->IsActiveSelf();
}
