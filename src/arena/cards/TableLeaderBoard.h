#pragma once

#include "engine/scene/Behaviour.h"

class CardUser;
class FactoryObject;
class Text;

/// One page of the leaderboard popup, which fills it. Its own object carries a text that names the page's game mode.
class TableLeaderBoard : public Behaviour {
public:
    int index = 0;
    Ref<Text> textTitleInfo;
    Ref<FactoryObject> listUser;
    Ref<CardUser> myAccount;
    Ref<SceneObject> activeObj;

    void Describe(Fields& fields) override;
};
