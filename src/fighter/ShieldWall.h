#pragma once

#include "engine/scene/Behaviour.h"

class TweenAlpha;

/// A map's barrier against shots. Its object is named "ShieldWall" and lies on the layer "Wall".
class ShieldWall : public Behaviour {
public:
    static constexpr std::string_view kObjectName = "ShieldWall";

    Ref<TweenAlpha> twnAlpha;

    void Flash();

    void Describe(Fields& fields) override;
};
