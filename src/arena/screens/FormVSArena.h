#pragma once

#include <vector>

#include "arena/User.h"
#include "menus/FormBase2.h"

class CardHero;
class Tween;

/// Shows the two line-ups of an arena fight, and starts it after a moment. Its tabs are the solo and the team layout.
class FormVSArena : public FormBase2 {
public:
    static Ref<FormVSArena> instance() { return Utils::Instance<FormVSArena>(); }

    /// None when matchmaking failed.
    static inline Record<User> resultFindMatch;

    void Describe(Fields& fields) override;
    void OnActivate() override;

private:
    Routine Fight();

    Ref<CardHero> myHero, emenyHero;
    std::vector<Ref<CardHero>> listMyHero, listemenyHero;
    Ref<Tween> twnAlpha_VsArena, twnScale_VsArena;
};
