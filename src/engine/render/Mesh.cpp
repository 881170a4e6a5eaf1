/*
 * Draws a sprite over a triangle list, either given by a template or built as a grid. The grid is
 * made once on assembly; afterwards Draw and LocalBounds read the public lists afresh, so moved
 * vertices show without any further call.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Lists.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

REGISTER_BEHAVIOUR(Mesh);

void Mesh::Describe(Fields& fields) {
    Renderer::Describe(fields);
    OPTIONAL_FIELDS(sprite, vertices, uvs, colors, triangles, cells_);
}

void Mesh::OnAssembled() {
    // Vertices from the template win; without them or a sprite the mesh stays empty. Cells are
    // rounded, so 0.4 becomes 0 and makes MakeGrid fail.
    if (vertices.empty() && sprite) MakeGrid(sprite->WorldBox(), RoundToInt(cells_.x), RoundToInt(cells_.y));
}

void Mesh::MakeGrid(const Box& area, int columns, int rows) {
    if (columns < 1 || rows < 1) Fail("a grid needs at least one cell");
    // `colors` is not cleared, so colours already given apply to the new vertices by index.
    vertices.clear();
    uvs.clear();
    triangles.clear();
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            // A row holds columns + 1 vertices. With 2 columns and 1 row, vertex 0 has 3 above it,
            // and its cell becomes the triangles 0, 1, 4 and 0, 4, 3.
            const int here = Count(vertices), above = here + columns + 1;
            uvs.push_back(Vec2(column, row) / Vec2(columns, rows));
            // Uses the uv just added, so the order of these two lines matters.
            vertices.push_back(WithZ(area.min + area.Size() * uvs.back()));
            // Vertices on the top and right edges start no cell.
            if (row == rows || column == columns) continue;
            triangles.insert(triangles.end(), {here, here + 1, above + 1, here, above + 1, above});
        }
    }
}

void Mesh::Draw(DrawList& list) {
    std::vector<Vertex> corners;
    for (int i = 0; i < Count(vertices); ++i) {
        corners.push_back(
            {Flat(vertices[i]), HasIndex(uvs, i) ? uvs[i] : Vec2(), HasIndex(colors, i) ? colors[i] : kWhite});
    }
    list.AddTriangles(sprite.Pointer(), corners, triangles);
}

std::optional<Box> Mesh::LocalBounds() const {
    // Without vertices there is no extent, and Bounds falls back to the object's position.
    if (vertices.empty()) return std::nullopt;
    Box bounds{Flat(vertices.front()), Flat(vertices.front())};
    for (const Vec3& vertex : vertices)
        bounds = {glm::min(bounds.min, Flat(vertex)), glm::max(bounds.max, Flat(vertex))};
    return bounds;
}
