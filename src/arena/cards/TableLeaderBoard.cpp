/*
 * Binds the parts of a leaderboard page, each of them required, and draws nothing itself.
 */
#include "arena/cards/TableLeaderBoard.h"

#include "arena/cards/CardUser.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "menus/FactoryObject.h"

REGISTER_BEHAVIOUR(TableLeaderBoard);

void TableLeaderBoard::Describe(Fields& fields) {
    REQUIRED_FIELDS(index, textTitleInfo, listUser, myAccount, activeObj);
}
