#pragma once

#include <functional>

#include "engine/scene/Behaviour.h"

struct AdsItem;
class Image;
class Sprite;
class Text;

/// One row of the ad list. Its icon is downloaded each time, and stays empty when that fails.
class CrossAdsItem : public Behaviour {
public:
    using OnItemClick = std::function<void(int index)>;

    void Describe(Fields& fields) override;
    void SetAdapter(const AdsItem& adsItem, OnItemClick onClick, int rowIndex);
    void OnButtonClick() const;
    /// Its icon has come.
    bool HasIcon() const { return cachedTexture != nullptr; }

private:
    Ref<Image> icon;
    Ref<Text> title, description;
    Ref<Sprite> cachedTexture;
    OnItemClick onClickDel;
    int index = 0;
};
