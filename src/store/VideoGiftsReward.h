#pragma once

#include "engine/scene/Behaviour.h"

class FactoryObject;
class Image;
class Sprite;
class Text;

/// One column of the video-gift ladder. It shows the items of that stage's gift.
class VideoGiftsReward : public Behaviour {
public:
    void Describe(Fields& fields) override;
    /// `stageNumber` counts from 1.
    void Show(int stageNumber, bool isClaimed, const Ref<Sprite>& marker) const;

    Ref<Text> textStage;
    Ref<Image> imagePoint;
    Ref<FactoryObject> listRewards;
};
