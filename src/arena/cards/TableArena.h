#pragma once

#include "arena/OnlineClient.h"
#include "engine/scene/Behaviour.h"

class Image;
class Text;

/// One zone of the arena screen: its rewards, and the cards of its members.
class TableArena : public Behaviour {
public:
    /// -1 for no limit.
    int maxUser = -1;
    Ref<Text> amountUser, txtGold, txtDiamond, txtRep;
    Ref<Image> iconRep;
    Ref<SceneObject> frameTableObj;

    void Describe(Fields& fields) override;
    /// Takes the screen's cards from `indexStart` on, one for each member.
    void RenderList(const ArenaMembers& listData, int indexStart) const;
};
