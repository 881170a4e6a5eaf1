#pragma once

#include <vector>

#include "engine/render/DrawStyle.h"

class Renderer;

struct StyledRenderer {
    Renderer* renderer;
    /// Its own style within those of its groups.
    DrawStyle style;
};

/// Every running renderer, from back to front. Good until the scene changes.
std::vector<StyledRenderer> RenderersInDrawOrder();
