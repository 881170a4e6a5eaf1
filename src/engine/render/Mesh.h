#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

/// A sprite on triangles whose corners code may move: grass, banners, water.
class Mesh : public Renderer {
public:
    Ref<Sprite> sprite;
    /// In the object's own space. Left empty by a template, the mesh becomes a grid of `cells` over the sprite.
    std::vector<Vec3> vertices;
    /// For each vertex, its point of the sprite (0..1, y up) and its colour; missing colours are white.
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    /// Three vertex indices each.
    std::vector<int> triangles;

    /// Spreads the sprite over `area`. Vertices run left to right, the bottom row first.
    void MakeGrid(const Box& area, int columns = 1, int rows = 1);

    void Describe(Fields& fields) override;
    void OnAssembled() override;
    void Draw(DrawList& list) override;

protected:
    std::optional<Box> LocalBounds() const override;

private:
    Vec2 cells_{1, 1};
};
