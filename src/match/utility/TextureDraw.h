#pragma once

#include "engine/render/Bitmap.h"

/// Draws into a picture in memory. What falls outside the picture is dropped.
class TextureDraw {
public:
    /// An outline one pixel wide.
    static void Circle(Bitmap& tex, int cx, int cy, int r, Pixel col);
};
