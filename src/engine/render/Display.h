#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Maths.h"
#include "engine/render/Bitmap.h"

class Batcher;
class Device;
class Texture;
struct SDL_Window;

/// A window with a graphics context, and the means to draw the world in it. There is at most one at a time.
class Display {
public:
    enum class Mode { Window, Fullscreen, Offscreen };

    /// Throws, with a message for the player, when there is no display or no OpenGL ES 3.
    Display(const std::string& title, Mode mode);
    ~Display();

    /// The next frame drawn, and those of the next `seconds`, wait until every picture they show is on the device:
    /// a scene's first frame, a popup's while it fades in. Frames drawn out of sight always wait.
    static void WaitForPictures(float seconds = 0);

    /// Draws the world, letterboxed, and shows it. With a cap above 0 it is drawn at no more lines, then stretched.
    void Present(int heightCap);
    /// Draws the world at the size of the logical screen, out of sight, and waits for the device.
    void DrawOffscreen();
    Bitmap FetchOffscreen();
    /// Of the last frame.
    int DrawCalls() const;

    /// From fractions of the window (0..1, y down) to the logical screen. Points on the bars fall outside it.
    Vec2 ToScreen(Vec2 windowFraction) const;
    SDL_Window* Window() const;

private:
    struct Context;

    Vec2 PixelSize() const;
    Batcher PaintWorld(const Box& area, bool waits);
    /// Draws the screen on the window, its backdrop, if it has one, from the picture kept of it.
    void DrawKeepingBackdrop(const Batcher& screen, Vec2 size);
    void DrawToCanvas(Vec2 size, bool waits);

    std::unique_ptr<Context> context_;
    std::unique_ptr<Device> device_;
    std::shared_ptr<Texture> canvas_;
    /// The picture of the backdrop last drawn, and which it was.
    std::shared_ptr<Texture> backdrop_;
    /// Where what is drawn ahead goes.
    std::shared_ptr<Texture> aheadTarget_;
    uint64_t backdropKey_ = 0;
    /// The letters drawn in that picture (`Batcher::Letters`).
    uint64_t backdropLetters_ = 0;
};

/// The largest box of the logical screen's shape, in whole pixels, that fits in the middle of `size`.
Box Letterbox(Vec2 size);
