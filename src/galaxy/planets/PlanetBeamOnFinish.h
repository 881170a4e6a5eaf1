#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

class Image;
class Text;
class Tween;

/// Switched on when a conquered planet's beam strikes the lord: his old star fades into the weaker one.
class PlanetBeamOnFinish : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void OnActivate() override;

    Ref<Image> imgOldSun;
    Ref<Text> txtPower;
    std::string newPower;

private:
    Ref<Tween> twnAlpha_newSun, twnAlpha_oldSun, twnScalePower;
};
