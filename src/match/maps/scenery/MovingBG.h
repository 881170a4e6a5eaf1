#pragma once

#include "engine/scene/Behaviour.h"

class UiRect;

/// Scrolls a tiled picture leftward behind a part of the match's interface, without a seam.
class MovingBG : public Behaviour {
public:
    static Ref<MovingBG> instance() { return instance_; }
    static inline Ref<MovingBG> instance_;

    void Describe(Fields& fields) override;
    void OnCreate() override { instance_ = this; }
    void OnStart() override;
    void OnFrame() override;

private:
    /// One tile in the template, with its pivot at the lower left; it is then spread over the interface.
    Ref<UiRect> bg;
    Vec2 nativeSize{0};
    float moveSpeed = 10;
};
