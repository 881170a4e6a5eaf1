#pragma once

#include <cstdint>
#include <optional>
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

    /// Shapes in a row that are all shrunk or all not, up to this end of the batch's indices.
    struct Run {
        size_t end = 0;
        bool shrunk = false;
    };
    struct Batch {
        Kind kind;
        /// More than one where shapes that are not shrunk share the batch with shrunk ones.
        std::vector<Run> runs;
        std::vector<uint32_t> indices;
        std::vector<Box> shapes;
    };

    /// What has been drawn so far, such as the screen behind a popup's dim, that may be drawn once into a picture
    /// and that picture shown in its place while the same backdrop stays. Nothing added later joins its batches.
    struct Backdrop {
        uint64_t key = 0;
        size_t batches = 0;
    };

    void Add(const Kind& kind, const Box& bounds, std::span<const DeviceVertex> vertices, std::span<const int> indices);
    /// The last one marked counts.
    void MarkBackdrop(uint64_t key);
    /// The batches of `other` after its backdrop, or all of them without one, drawn after those here.
    void Append(const Batcher& other);
    /// Of `other`: the batches up to its backdrop.
    static Batcher BackdropOf(const Batcher& other);
    /// A fingerprint of the letters drawn, where and in what colour: it changes when a count or a timer does, and
    /// not when a picture moves.
    uint64_t Letters() const;

    const std::vector<DeviceVertex>& Vertices() const { return vertices_; }
    const std::vector<Batch>& Batches() const { return batches_; }
    const std::optional<Backdrop>& GetBackdrop() const { return backdrop_; }

private:
    Batch& BatchFor(const Kind& kind, const Box& bounds);

    std::vector<DeviceVertex> vertices_;
    std::vector<Batch> batches_;
    std::optional<Backdrop> backdrop_;
};
