#pragma once

#include "engine/render/Bitmap.h"

/// Draws the world without a window. The first call makes a hidden graphics context, and throws if there is none.
class Screenshot {
public:
    /// The world as it stands, at the size of the logical screen.
    static Bitmap Take();
    /// Draws it and waits for the device, without fetching the picture.
    static void DrawOnly();
    /// Of the last picture; 0 before the first.
    static int DrawCalls();
};
