#pragma once

#include "engine/core/Countdown.h"
#include "engine/core/Ref.h"

class Fields;
class Image;
class Tween;

/// The fill behind a bar that holds the value from before a hit for a moment, then slides to the real one.
struct TrailingBar {
    Ref<Image> image;
    /// Played as the slide begins.
    Ref<Tween> fade;
    float delay = 0.7f;
    /// The share of the gap that it closes each second.
    float speed = 3;
    /// Off while it follows.
    Countdown wait = 0.3f;

    void Describe(Fields& fields);
    /// A bar that is already waiting keeps the value that it holds.
    void HoldAt(float from);
    void SnapTo(float progress);
    void Follow(float progress, float dt);
};
