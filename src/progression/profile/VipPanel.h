#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

class Image;
class Text;
class UiGroup;

/// One VIP level: its name, badge, price, rewards and benefits.
class VipPanel : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// The player's own level stands out, any other is dimmed, and level 0 leaves the panel blank.
    void Show(int level, bool isOwn) const;
    /// The bought diamonds that a level needs; none for level 0.
    static int Cost(int level);
    /// The label and the text of one benefit.
    static std::array<std::string, 2> GetName(const std::string& key, float value);

private:
    void ShowRewards(const Json& reward) const;
    void ShowBenefits(const Json& benefit) const;

    Ref<UiGroup> infoVip;
    Ref<Image> nameVipBase, imageVip, imageCube;
    Ref<Text> nameVip, diamond, amountGold, amountDiamond, amountRep, amountCube;
    std::vector<Ref<Text>> textVipBase, textVip;
};
