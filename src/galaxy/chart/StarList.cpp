/*
 * Lights a row's leading stars and sizes the row to match: level 3 at the default width gives 81.
 */
#include "galaxy/chart/StarList.h"

#include "engine/Engine.h"
#include "engine/ui/UiRect.h"

REGISTER_BEHAVIOUR(StarList);

void StarList::Describe(Fields& fields) {
    REQUIRED_FIELDS(stars, rectT);
    OPTIONAL_FIELDS(itemWidth);
}

void StarList::Show(int level) const {
    for (int star = 0; star < Count(stars); ++star) At(stars, star)->SetActive(star < level);
    rectT->SetWidth(itemWidth * static_cast<float>(level));
}
