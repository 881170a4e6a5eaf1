#pragma once

#include <array>

#include "engine/scene/Behaviour.h"

class Image;
class LineRibbon;
class Tween;
class UiGroup;

/// The player's aim marker: a ring of three level marks, or a fill for spread skills, and the two lines of the aiming
/// laser. The fighter places it and draws the laser; `PowerMult` sets its level.
class TargetLock : public Behaviour {
public:
    Ref<UiGroup> cgrp;
    float currentLevel = 0;

    /// From 0 to 3 marks or, with `useProg`, a share of the fill.
    void SetLevel(float level, bool useProg);
    void Hide();
    /// A band `width` to either side of the line or, unless `isBeam`, a cone that opens to that.
    void LaserPoint(Vec3 from, Vec3 to, float width, bool isBeam);
    void HideLaserPoint();

    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    void ShowMarks(int count);

    std::array<Ref<Image>, 3> imgL;
    Ref<Image> imgL1f, imgPowerBacking;
    Ref<SceneObject> spnLevels;
    /// The template of one edge of the laser. Its copies lie in the world, outside the canvas.
    Ref<SceneObject> prefabLaser;
    Ref<LineRibbon> lrPointerT, lrPointerB;
};
