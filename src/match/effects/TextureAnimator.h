#pragma once

#include "engine/scene/Behaviour.h"

class Ribbon;

/// Tiles and scrolls the pattern of a band of fixed length.
class TextureAnimator : public Behaviour {
public:
    Ref<Ribbon> rendr;
    float distance = 1;
    /// Repeats a second, and the length of one repeat.
    float textureScrollSpeed = 8, textureLengthScale = 3;

    void UpdateBeam();

    void Describe(Fields& fields) override;
    void OnActivate() override { UpdateBeam(); }
    void OnFrame() override { UpdateBeam(); }
};
