#pragma once

#include "menus/tweens/TweenFillU.h"

/// The fill tween whose ends are a full image until they are set.
class TweenImageFill : public TweenFillU {
public:
    TweenImageFill() { from = to = 1; }

    static Ref<TweenImageFill> Begin(const Ref<SceneObject>& object, float seconds, float target) {
        return BeginTowards<TweenImageFill>(object, seconds, target);
    }
};
