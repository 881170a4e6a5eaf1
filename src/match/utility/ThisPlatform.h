#pragma once

/// What the layout must know of the device.
struct ThisPlatform {
    /// Whether the screen has a notch, and the side margin that keeps clear of one.
    static constexpr bool IsIphoneX = false;
    static constexpr float kNotchMargin = 87;
};
