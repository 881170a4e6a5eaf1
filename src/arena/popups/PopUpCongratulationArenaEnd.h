#pragma once

#include <functional>
#include <string>
#include <vector>

#include "menus/PopUpBase2.h"

class Animator;
class Image;
class LineLayout;
class ListBase;
class Sprite;
class Text;

/// Shows a change of standing with its rewards: the result of an arena season, or a new VIP level.
class PopUpCongratulationArenaEnd : public PopUpBase2 {
public:
    static Ref<PopUpCongratulationArenaEnd> instance() { return Utils::Instance<PopUpCongratulationArenaEnd>(); }

    static constexpr int kSeasonTitle = 0;
    std::function<void()> OnClosePopUp;

    void Describe(Fields& fields) override;
    /// `rankUp` is 0 promoted, 1 kept or 2 relegated. Any title but the season's takes VIP pictures, and then shows
    /// only the new one when `imageOld` is empty. The season's title also claims its reward.
    void Show(const Json& data, const std::string& nameOld, const std::string& imageOld, const std::string& nameNew,
              const std::string& imageNew, int rankUp, int indexSpriteNameTitle, std::function<void()> onClose,
              bool isExpired);
    void Close() override;
    void PlayAnimShowList() const;

private:
    void ShowBadges(const std::string& imageOld, const std::string& imageNew, int rankUp, bool isSeason) const;
    void ShowRewards(const Json& data) const;
    void ShowExpiry(bool isExpired) const;

    Ref<SceneObject> objExpired;
    Ref<Text> txtExpired, nameRankOld, nameRankNew, nameRankUnlock;
    Ref<Image> nameTitle, imageRankOld, imageRankNew, imageRankUnlock, iconRankDownUp;
    std::vector<Ref<Sprite>> spriteNameTitle, spriteRankDownUp;
    Ref<Animator> animShow;
    Ref<LineLayout> hlg;
    float itemWidth = 100;
    Ref<ListBase> listRewards;
};
