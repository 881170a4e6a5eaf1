#pragma once

#include <vector>

#include "data/Utils.h"
#include "menus/PopUpBase2.h"

class ListItemIcon;

/// The month's login calendar. Opening it on a new day claims the next slot.
class PopUpDailyRewards : public PopUpBase2 {
public:
    static Ref<PopUpDailyRewards> instance() { return Utils::Instance<PopUpDailyRewards>(); }

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Open() override;

private:
    void OpenPopUp() const;
    void Claim(int day, const Json& slot) const;
    void MarkNextSlot(int day) const;

    std::vector<Ref<ListItemIcon>> listDailyRewards;
    Color colorAmountOutline;
    Ref<SceneObject> rtGlowBorder;
};
