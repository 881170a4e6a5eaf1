#include "engine/render/Screenshot.h"

#include "engine/render/Display.h"

namespace {

/// Never destroyed: by the time that statics are, the graphics driver may have shut down.
Display* hiddenDisplay = nullptr;

}  // namespace

Bitmap Screenshot::Take() {
    DrawOnly();
    return hiddenDisplay->FetchOffscreen();
}

void Screenshot::DrawOnly() {
    if (!hiddenDisplay) hiddenDisplay = new Display("", Display::Mode::Offscreen);
    hiddenDisplay->DrawOffscreen();
}

int Screenshot::DrawCalls() { return hiddenDisplay ? hiddenDisplay->DrawCalls() : 0; }
