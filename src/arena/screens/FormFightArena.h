#pragma once

#include <vector>

#include "menus/FormBase2.h"

class CardRank;
class Tween;

/// The arena's lobby: the way into the solo and the team arena, and how each rank is decaying.
class FormFightArena : public FormBase2 {
public:
    static Ref<FormFightArena> instance() { return Utils::Instance<FormFightArena>(); }

    void Describe(Fields& fields) override;
    void OnActivate() override;
    /// 0 is solo and 1 team.
    static void OpenFormArena(int rType);

private:
    Routine ClearRank();
    Routine ShowRankExpire();
    void ShowCards() const;

    Ref<CardRank> soloRankExpire, teamRankExpire;
    std::vector<Ref<Tween>> listTweenAlpha, listTweenPosition;
    Ref<SceneObject> lockArenaTeam;
};
