#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

class Image;
class Sprite;
class Tween;

/// A small banner that cycles through the packs on offer and leads to their shelf.
class BannerPromotion : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void OnActivate() override;
    static void OnClickBannerPromo();

private:
    void RefreshData();
    Routine ShowNext();

    Ref<SceneObject> container;
    Ref<Image> imgIcon;
    std::vector<Ref<Tween>> twnTrans;
    float changeDelay = 5;
    std::vector<Ref<Sprite>> packIcons;
    int curIndex = -1;
};
