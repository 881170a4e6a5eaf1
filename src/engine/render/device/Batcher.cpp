#include "engine/render/device/Batcher.h"

#include <algorithm>

namespace {

constexpr size_t kBatchesSearched = 32;
/// In square pixels: below this, a draw call saved is worth more than the cheapest way to draw the shape.
constexpr float kSmallArea = 200 * 200;
/// In square pixels: on a speck this small, nobody sees which filter was used.
constexpr float kSpeckArea = 12 * 12;

/// A small shape can also go with a batch that does more than it needs: styling, or filtering for shrunk art.
bool Serves(const Batcher::Kind& batch, Batcher::Kind shape, const Box& bounds) {
    const float area = bounds.Size().x * bounds.Size().y;
    if (area < kSpeckArea) shape.shrunk = batch.shrunk;
    if (area < kSmallArea) {
        shape.styled |= batch.styled;
        shape.shrunk |= batch.shrunk;
    }
    return batch == shape;
}

bool Overlaps(const Batcher::Batch& batch, const Box& bounds) {
    return std::ranges::any_of(batch.shapes, [&](const Box& shape) { return shape.Intersects(bounds); });
}

}  // namespace

void Batcher::Add(const Kind& kind, const Box& bounds, std::span<const DeviceVertex> vertices,
                  std::span<const int> indices) {
    Batch& batch = BatchFor(kind, bounds);
    batch.shapes.push_back(bounds);
    for (const int index : indices) batch.indices.push_back(static_cast<uint32_t>(vertices_.size() + index));
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
}

Batcher::Batch& Batcher::BatchFor(const Kind& kind, const Box& bounds) {
    const auto oldest = batches_.rbegin() + std::min(batches_.size(), kBatchesSearched);
    const auto match =
        std::find_if(batches_.rbegin(), oldest, [&](const Batch& batch) { return Serves(batch.kind, kind, bounds); });
    const auto isInTheWay = [&](const Batch& batch) { return Overlaps(batch, bounds); };
    if (match != oldest && std::none_of(batches_.rbegin(), match, isInTheWay)) return *match;
    return batches_.emplace_back(Batch{kind});
}
