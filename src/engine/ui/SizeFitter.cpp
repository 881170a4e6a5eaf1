/*
 * Limits the length that the content asks for, and requests layout when its settings change.
 */
#include "engine/ui/SizeFitter.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Layout.h"

REGISTER_BEHAVIOUR(SizeFitter);

void SizeFitter::Describe(Fields& fields) { OPTIONAL_FIELDS(width_, height_, min_, max_); }

void SizeFitter::OnActivate() { Layout::Invalidate(RawObject()); }

void SizeFitter::SetFits(bool width, bool height) {
    width_ = width;
    height_ = height;
    Layout::Invalidate(RawObject());
}

// The upper limit is applied last and wins over a larger minimum: minimum 50 and maximum 40 give
// 40.
float SizeFitter::FittedSize(int axis) const {
    const float length = std::max(Layout::ContentSize(RawObject(), axis), min_[axis]);
    return max_[axis] > 0 ? std::min(length, max_[axis]) : length;
}
