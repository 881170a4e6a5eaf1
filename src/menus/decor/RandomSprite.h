#pragma once

#include <vector>

#include "engine/render/SpriteRenderer.h"

class Tween;

/// Brings in one of its sprites, picked at random, at each activation.
class RandomSprite : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void OnActivate() override;

private:
    std::vector<Ref<Sprite>> sprites;
    Ref<SpriteRenderer> sr;
    Ref<Tween> twnAlpha, twnScale;
};
