#pragma once

#include "menus/PopUpBase2.h"

class Tween;

/// Looks for a rival. It checks once, after two or three seconds, and otherwise waits to time out.
class PopUpFindMatch : public PopUpBase2 {
public:
    static Ref<PopUpFindMatch> instance() { return Utils::Instance<PopUpFindMatch>(); }

    static inline bool isCompleted = false;

    void Describe(Fields& fields) override;
    void OnActivate() override;

private:
    Routine CheckResult();

    Ref<Tween> twnScale_fatherObj, twnAlpha_fatherObj;
    Ref<SceneObject> imageLoading;
};
