/*
 * Draws a circle by stepping through one octant in whole numbers and mirroring each point into the
 * other seven.
 */
#include "match/utility/TextureDraw.h"

#include <numbers>

#include "engine/core/Maths.h"

void TextureDraw::Circle(Bitmap& tex, int cx, int cy, int r, Pixel col) {
    const auto plotMirrored = [&](int dx, int dy) {
        for (const int x : {cx - dx, cx + dx}) {
            for (const int y : {cy - dy, cy + dy}) {
                if (x >= 0 && x < tex.Width() && y >= 0 && y < tex.Height()) tex.At(x, y) = col;
            }
        }
    };
    const int octantEnd = CeilToInt(r / std::numbers::sqrt2);
    int y = r;
    int error = -r;
    for (int x = 0; x <= octantEnd; ++x) {
        plotMirrored(x, y);
        plotMirrored(y, x);
        error += 2 * x + 1;
        // Above 0 the outline steps inwards. With r = 5 the points are (0,5), (1,5), (2,5), (3,4)
        // and (4,3).
        if (error > 0) error += 2 - 2 * y--;
    }
}
