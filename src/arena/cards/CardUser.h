#pragma once

#include <string>
#include <vector>

#include "arena/ArenaMember.h"
#include "engine/scene/Behaviour.h"

class Image;
class Text;

/// One user's line in an arena's table or on a leaderboard. A template sets only the parts that its screen uses.
class CardUser : public Behaviour {
public:
    /// The place in the list, from 1.
    int idCard = 0;
    std::string idAccount;
    Record<ArenaMember> aMember;
    Ref<Image> imageUser, baseUser;
    Ref<Text> sttUser, nameUser, rankPointUser, nullUser;
    /// Marks the player's own card.
    Ref<SceneObject> lineBoder;
    /// In an arena `hideObj` keeps the card from being chosen; on a leaderboard it holds `nullUser` in place of
    /// `showObj`.
    Ref<SceneObject> hideObj, showObj;
    /// Shown while the member is protected.
    Ref<SceneObject> itemBuff;
    Ref<Image> itemBuffTime;
    /// The slots of harmful buffs. Buffs beyond the last slot are not shown.
    std::vector<Ref<Image>> itemDebuff, countdownItemDebuff;
    std::vector<Ref<SceneObject>> itemDebuffBase;
    std::vector<Ref<Text>> timeItemDebuff;

    void Describe(Fields& fields) override;
    void RenderUser();
    void RenderItem(const Record<ArenaMember>& itemData);
    /// Shows the empty slots too, or only those in use.
    void ShowFreeSlots(bool isShown) const;
    /// False for the player's own card, a protected member, and one with no free slot.
    bool CanBeTargeted() const;

private:
    void RenderDebuffs() const;
    void RenderProtection() const;
};
