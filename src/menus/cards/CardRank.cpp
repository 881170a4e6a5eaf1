/*
 * Lists the card's images and labels as optional fields and holds no logic.
 */
#include "menus/cards/CardRank.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_BEHAVIOUR(CardRank);

void CardRank::Describe(Fields& fields) {
    OPTIONAL_FIELDS(imageRank, imageBarCore, nameRank, amountRankDown, amountRankStand, amountRankUp, timeCountDown);
}
