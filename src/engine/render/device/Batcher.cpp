/*
 * Sorts shapes into batches and keeps all their corners in one shared vertex list that the batches
 * index. Add looks back through recent batches for one that can take the shape without changing
 * what covers what, and opens a new batch otherwise. MarkBackdrop closes the batches so far;
 * BackdropOf copies those and Append takes the rest, so one picture can be drawn in two parts.
 */
#include "engine/render/device/Batcher.h"

#include <algorithm>
#include <bit>

#include "engine/render/device/Texture.h"

namespace {

constexpr size_t kBatchesSearched = 32;
/// In square pixels: below this, a draw call saved is worth more than the cheaper filter.
constexpr float kModestArea = 500 * 500;

bool IsModest(const Box& bounds) { return bounds.Area() < kModestArea; }

bool IsAlikeButForMipmaps(Batcher::Kind a, const Batcher::Kind& b) {
    a.shrunk = b.shrunk;
    return a == b;
}

/// Modest shapes that need no mipmaps may share a batch with those that do.
bool Serves(const Batcher::Batch& batch, const Batcher::Kind& shape, const Box& bounds) {
    if (!IsAlikeButForMipmaps(shape, batch.kind)) return false;
    if (shape.shrunk == batch.kind.shrunk) return true;
    // A shrunk shape marks the whole batch as shrunk, so every shape already in it must be modest.
    // A shape that is not shrunk joins a shrunk batch on its own area alone: 400 by 400 passes,
    // 500 by 500 does not.
    return shape.shrunk ? std::ranges::all_of(batch.shapes, IsModest) : IsModest(bounds);
}

bool Overlaps(const Batcher::Batch& batch, const Box& bounds) {
    return std::ranges::any_of(batch.shapes, [&](const Box& shape) { return shape.Intersects(bounds); });
}

}  // namespace

void Batcher::Add(const Kind& kind, const Box& bounds, std::span<const DeviceVertex> vertices,
                  std::span<const int> indices) {
    Batch& batch = BatchFor(kind, bounds);
    batch.kind.shrunk |= kind.shrunk;
    batch.shapes.push_back(bounds);
    // Done before the new corners are appended, so index 0 of a shape added after 100 corners
    // becomes 100.
    for (const int index : indices) batch.indices.push_back(static_cast<uint32_t>(vertices_.size() + index));
    if (batch.runs.empty() || batch.runs.back().shrunk != kind.shrunk) batch.runs.push_back({.shrunk = kind.shrunk});
    batch.runs.back().end = batch.indices.size();
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
}

void Batcher::MarkBackdrop(uint64_t key) { backdrop_ = Backdrop{key, batches_.size()}; }

void Batcher::Append(const Batcher& other) {
    const auto offset = static_cast<uint32_t>(vertices_.size());
    // All corners are copied, even those of the backdrop's batches, so that one offset fits every
    // index.
    vertices_.insert(vertices_.end(), other.vertices_.begin(), other.vertices_.end());
    const size_t first = other.backdrop_ ? other.backdrop_->batches : 0;
    for (size_t i = first; i < other.batches_.size(); ++i) {
        Batch& batch = batches_.emplace_back(other.batches_[i]);
        for (uint32_t& index : batch.indices) index += offset;
    }
}

Batcher Batcher::BackdropOf(const Batcher& other) {
    Batcher below;
    below.vertices_ = other.vertices_;
    const size_t end = other.backdrop_ ? other.backdrop_->batches : 0;
    below.batches_.assign(other.batches_.begin(), other.batches_.begin() + static_cast<std::ptrdiff_t>(end));
    return below;
}

uint64_t Batcher::Letters() const {
    // FNV-1a over the corners of every shape drawn from a glyph page.
    uint64_t hash = 0xcbf29ce484222325;
    const auto mix = [&](uint64_t word) { hash = (hash ^ word) * 0x100000001b3; };
    for (const Batch& batch : batches_) {
        if (!batch.kind.texture->IsClearBeyondPasted()) continue;
        mix(batch.kind.texture->Id());
        for (const uint32_t index : batch.indices) {
            const DeviceVertex& corner = vertices_[index];
            for (const float value : {corner.pixel.x, corner.pixel.y, corner.uv.x, corner.uv.y}) {
                mix(std::bit_cast<uint32_t>(value));
            }
            mix(std::bit_cast<uint32_t>(corner.color));
        }
    }
    return hash;
}

Batcher::Batch& Batcher::BatchFor(const Kind& kind, const Box& bounds) {
    // Not into a backdrop's batches.
    const size_t open = batches_.size() - (backdrop_ ? backdrop_->batches : 0);
    // With 40 batches of which 35 belong to the backdrop, only the last 5 are searched; with no
    // backdrop, the last 32.
    const auto oldest = batches_.rbegin() + std::min({batches_.size(), kBatchesSearched, open});
    const auto match =
        std::find_if(batches_.rbegin(), oldest, [&](const Batch& batch) { return Serves(batch, kind, bounds); });
    const auto isInTheWay = [&](const Batch& batch) { return Overlaps(batch, bounds); };
    // A shape that joins an earlier batch is drawn before all later batches, so none of those may
    // overlap it. The matching batch itself may, as the shape goes after its others.
    if (match != oldest && std::none_of(batches_.rbegin(), match, isInTheWay)) return *match;
    return batches_.emplace_back(Batch{kind});
}
