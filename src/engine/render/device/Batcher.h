#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Maths.h"
#include "engine/render/Bitmap.h"

class Texture;

/// A corner as the device takes it. Colours have their alpha multiplied in, so alpha 0 with some colour adds light.
struct DeviceVertex {
    Vec2 pixel;
    Vec2 uv;
    Pixel color;
    Pixel coat;
    float grey = 0;
};

/// Gathers the shapes of one picture into as few draw calls as keep its look: a shape joins an earlier batch of its
/// kind unless something drawn in between overlaps it.
class Batcher {
public:
    /// What all shapes of a batch share.
    struct Kind {
        Texture* texture = nullptr;
        Box clip;
        /// Covers what is behind it wholly, so needs no blending.
        bool solid = false;
        /// Needs the dearer shader, for grey or a coat.
        bool styled = false;
        /// Drawn at well under half its size, so needs mipmaps.
        bool shrunk = false;

        bool operator==(const Kind&) const = default;
    };

    struct Batch {
        Kind kind;
        std::vector<uint32_t> indices;
        std::vector<Box> shapes;
    };

    void Add(const Kind& kind, const Box& bounds, std::span<const DeviceVertex> vertices, std::span<const int> indices);

    const std::vector<DeviceVertex>& Vertices() const { return vertices_; }
    const std::vector<Batch>& Batches() const { return batches_; }

private:
    Batch& BatchFor(const Kind& kind, const Box& bounds);

    std::vector<DeviceVertex> vertices_;
    std::vector<Batch> batches_;
};
