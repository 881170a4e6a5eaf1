#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Maths.h"
#include "engine/render/Bitmap.h"

/// The device keeps a smaller copy of a picture that is only ever drawn shrunk: most menu art is painted for 1080
/// lines and shown on fewer, and a copy at the size it is seen costs a fraction of the memory and looks the same.
namespace ShrunkCopy {

/// The smallest copy kept of a picture, of its own size.
constexpr float kCoarsestScale = 0.5f;

/// Of the picture's own size, for one drawn at most `finestDensity` texels to a pixel along a side: 1, 2/3 or 1/2.
float ScaleFor(float finestDensity);

void Premultiply(Bitmap& pixels);
/// `into` may be where they come from.
void Premultiply(std::span<const Pixel> from, Pixel* into);

/// Premultiplied pixels averaged down to `size`, each weighted by how much of it a new pixel covers; averaging them
/// straight would let clear pixels lend their colour.
Bitmap Make(const Bitmap& premultiplied, glm::ivec2 size);

struct Footprints;

/// The same, from the rows as they come, top first: a picture read a row at a time is never held at its full size.
class Shrinker {
public:
    Shrinker(glm::ivec2 from, glm::ivec2 size);
    Shrinker(const Shrinker&) = delete;
    Shrinker& operator=(const Shrinker&) = delete;
    ~Shrinker();

    /// The next row of premultiplied pixels, `from.x` wide.
    void Add(const Pixel* row);
    /// Once every row has been added.
    Bitmap Take();

private:
    std::unique_ptr<Footprints> across_, down_;
    Bitmap shrunk_;
    std::vector<std::array<uint32_t, 4>> sums_;
    std::vector<std::array<uint16_t, 4>> acrossSums_;
    int rowsIn_ = 0, rowsOut_ = 0;
};

}  // namespace ShrunkCopy
