#pragma once

#include "engine/scene/Behaviour.h"

class FactoryObject;
class ScrollSnapRect;

/// The pager of `FormChapter`. It opens on the furthest system, and keeps the selection and the dots on the page shown.
class ChapterScrollControl : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void OnActivate() override { isFirst = true; }
    void OnFrame() override;
    /// `time` is the glide's rate of deceleration.
    void ChangeChapter(int index, float time);

private:
    void Select(int index);

    Ref<FactoryObject> factoryDot;
    Ref<ScrollSnapRect> scrollSnapRect;
    int indexPast = 0;
    bool isFirst = true;
};
