/*
 * Opens the pop-up, sizes the star strip to the level it is given, and copies each stat's name and
 * new value out of the caller's rows before the animation plays.
 */
#include "progression/roster/PopUpCongratulationRankUp.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "menus/cards/CardCube.h"
#include "progression/roster/RankStars.h"

REGISTER_BEHAVIOUR(PopUpCongratulationRankUp);

void PopUpCongratulationRankUp::Describe(Fields& fields) {
    PopUpBase2::Describe(fields);
    REQUIRED_FIELDS(animShow, imgStar, listIndex);
}

void PopUpCongratulationRankUp::Show(int level, const std::vector<Ref<CardCube>>& rows) {
    Open();
    ShowRankStars(imgStar, level);
    // Rows are matched by position, so `rows` needs at least as many entries as `listIndex`.
    for (int i = 0; i < Count(listIndex); ++i) {
        At(listIndex, i)->nameCube->SetText(At(rows, i)->nameCube->GetText());
        At(listIndex, i)->info->SetText(At(rows, i)->info->GetText());
    }
    animShow->Play("Show");
}
