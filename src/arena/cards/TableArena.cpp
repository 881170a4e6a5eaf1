/*
 * Fills a zone with cards borrowed from the arena screen's `listUser3` rather than making its own,
 * so tables shown together need index ranges that do not overlap.
 */
#include "arena/cards/TableArena.h"

#include "arena/cards/CardUser.h"
#include "arena/screens/FormArena.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_BEHAVIOUR(TableArena);

void TableArena::Describe(Fields& fields) {
    REQUIRED_FIELDS(amountUser, txtGold, txtDiamond, txtRep, iconRep, frameTableObj);
}

void TableArena::RenderList(const ArenaMembers& listData, int indexStart) const {
    amountUser->SetText(maxUser < 0 ? ToText(Count(listData)) : Format("{}/{}", Count(listData), maxUser));
    int index = indexStart;
    for (const Record<ArenaMember>& member : listData) {
        const Ref<CardUser> card = At(FormArena::instance()->listUser3, index);
        // With `indexStart` 5 the first member gets the card at index 5 and shows place 6.
        card->idCard = ++index;
        card->Object()->SetParent(Object(), SceneObject::Keep::LocalPlacement);
        card->Object()->MoveToLast();
        card->RenderItem(member);
        // Comes after `RenderItem`, as it reads which slots that has filled.
        card->ShowFreeSlots(FormArena::instance()->popUpItem->IsActiveSelf());
    }
}
