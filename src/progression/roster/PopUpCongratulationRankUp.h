#pragma once

#include <vector>

#include "menus/PopUpBase2.h"

class Animator;
class CardCube;
class Image;

/// Celebrates a hero's new star.
class PopUpCongratulationRankUp : public PopUpBase2 {
public:
    static Ref<PopUpCongratulationRankUp> instance() { return Utils::Instance<PopUpCongratulationRankUp>(); }

    void Describe(Fields& fields) override;
    /// `rows` are the offer's, from which it takes each stat's name and new value.
    void Show(int level, const std::vector<Ref<CardCube>>& rows);

private:
    Ref<Animator> animShow;
    Ref<Image> imgStar;
    std::vector<Ref<CardCube>> listIndex;
};
