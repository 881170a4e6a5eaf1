/*
 * Folds the style of a part into that of its whole, and a style's overlay and flash into one coat
 * of paint.
 */
#include "engine/render/DrawStyle.h"

#include "engine/scene/Fields.h"

namespace {

/// The one coat that looks like `top` painted over `bottom`.
Color Over(Color top, Color bottom) {
    const float topShare = Clamp01(top.a);
    // The bottom shows only where the top lets it through: two coats of alpha 0.5 have shares 0.5
    // and 0.25, so alpha 0.75.
    const float bottomShare = Clamp01(bottom.a) * (1 - topShare);
    const float alpha = topShare + bottomShare;
    // Dividing by the alpha turns the weighted sum back into a plain colour; two clear coats would
    // divide by zero.
    return alpha > 0 ? ((top * topShare + bottom * bottomShare) * (1 / alpha)).WithAlpha(alpha) : bottom;
}

}  // namespace

DrawStyle DrawStyle::Within(const DrawStyle& outer) const {
    // Tint and opacity multiply, grey and flash take the stronger, and the outer overlay lies on
    // top of the inner one.
    return {.tint = tint * outer.tint,
            .grey = std::max(grey, outer.grey),
            .overlay = Over(outer.overlay, overlay),
            .flash = std::max(flash, outer.flash),
            .opacity = opacity * outer.opacity,
            .additive = additive || outer.additive};
}

Color DrawStyle::Coat() const { return Over(kWhite.WithAlpha(flash), overlay); }

void DrawStyle::Describe(Fields& fields) { OPTIONAL_FIELDS(tint, grey, overlay, flash, opacity, additive); }
