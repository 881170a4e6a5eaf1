/*
 * Opens the window and its OpenGL context, and draws the frames of the world into them. PaintWorld
 * gathers one batcher for the screen, drawing cameras with pictures of their own into textures on
 * the way. Present then puts that batcher on the window directly, over a kept backdrop, or by way
 * of a smaller canvas. DrawOffscreen uses the same canvas, from which FetchOffscreen reads. How
 * long frames wait for their pictures is held in variables of the file, since WaitForPictures is
 * static.
 */
#include "engine/render/Display.h"

#include <SDL.h>

#include "engine/core/Error.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/device/Device.h"
#include "engine/render/device/DrawOrder.h"
#include "engine/render/device/GlyphCache.h"
#include "engine/render/device/Texture.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace {

const Vec2 kScreenSize{kScreenWidth, kScreenHeight};
const Box kScreen{{0, 0}, kScreenSize};
constexpr int kSmallestWindowDivisor = 4;

/// The first frame waits for its pictures, as any scene's first does.
bool nextFrameWaits = true;
float framesWaitUntil = -1;

// The exchange runs first, so that the flag is spent by one frame even while the timed wait still
// holds.
bool TakeWait() { return std::exchange(nextFrameWaits, false) || Time::RealNow() < framesWaitUntil; }

/// With no display to be found, the library falls back on drivers that show nothing.
bool IsInvisibleFallback() {
    // Asked only after video has started, since the name is null before that. A driver chosen
    // through the environment is no fallback and passes.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy");
}

Uint32 WindowFlags(Display::Mode mode) {
    if (mode == Display::Mode::Offscreen) return SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    return mode == Display::Mode::Fullscreen ? flags | SDL_WINDOW_FULLSCREEN_DESKTOP : flags;
}

// SDL reads these when the window and context are made, so this comes before both.
void RequestContextKind() {
    // The software driver's shortcut for upright rectangles draws our tints in the wrong colours.
    SDL_setenv("LP_PERF", "no_rast_linear", 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, CHAR_BIT);
    }
}

// The list is taken by value, so the transform and style set here end with this renderer, while
// the batcher behind it is shared.
void Paint(const StyledRenderer& item, DrawList list) {
    if (item.style.opacity <= 0) return;
    list.SetTransform(item.renderer->RawObject().WorldMatrix());
    list.SetStyle(item.style);
    World::Call(*item.renderer, [&] { item.renderer->Draw(list); });
}

void PaintView(const Camera& camera, const std::vector<StyledRenderer>& items, Batcher& batcher, const Box& area) {
    DrawList list(batcher, camera.View(), area);
    list.AddSprite(nullptr, camera.View(), camera.background);
    for (const StyledRenderer& item : items) {
        // Overlays belong to no camera: PaintWorld paints them after the last one, on the whole
        // screen.
        if (!item.renderer->IsOverlay() && camera.layers.Has(item.renderer->RawObject().Layer())) Paint(item, list);
    }
}

/// The pixels of `area` that stand for a box of the logical screen.
Box PixelsOf(const Box& screenBox, const Box& area) {
    const Vec2 scale = area.Size() / kScreenSize;
    // Corners are rounded, not sizes, so neighbouring views leave no gap: at a scale of 0.75, two
    // that meet at 101 both put that edge at 75.75, rounded to 76.
    return {glm::round(area.min + screenBox.min * scale), glm::round(area.min + screenBox.max * scale)};
}

}  // namespace

struct Display::Context {
    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;

    // Also runs when the constructor of Display throws halfway, hence the tests for null. The
    // context goes before its window, and both before the video system.
    ~Context() {
        if (gl) SDL_GL_DeleteContext(gl);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

Display::Display(const std::string& title, Mode mode) : context_(std::make_unique<Context>()) {
    const bool isOffscreen = mode == Mode::Offscreen;
    if (isOffscreen) {
        // Override priority wins even over the environment variable. Both hints must be set before
        // video starts.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display is available ({})", SDL_GetError());
    if (!isOffscreen && IsInvisibleFallback()) Fail("no display is available; start it from a graphical session");

    RequestContextKind();
    context_->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth,
                                        kScreenHeight, WindowFlags(mode));
    if (context_->window) context_->gl = SDL_GL_CreateContext(context_->window);
    if (!context_->gl) Fail("OpenGL ES 3 is not available ({})", SDL_GetError());
    SDL_SetWindowMinimumSize(Window(), kScreenWidth / kSmallestWindowDivisor, kScreenHeight / kSmallestWindowDivisor);
    device_ = std::make_unique<Device>();
}

// Members go in reverse order, so the device and the textures are let go while the context,
// declared first, still stands.
Display::~Display() = default;

void Display::WaitForPictures(float seconds) {
    nextFrameWaits = true;
    // The later end wins: a wait until 10 is not cut short by a call at 9 for half a second.
    framesWaitUntil = std::max(framesWaitUntil, Time::RealNow() + seconds);
}

void Display::Present(int heightCap) {
    const Vec2 size = PixelSize();
    const Box area = Letterbox(size);
    const bool waits = TakeWait();
    // With a cap of 720, a picture 1080 lines high is drawn on a canvas of 720 and stretched; one
    // of 700 is drawn directly.
    if (heightCap > 0 && area.Size().y > static_cast<float>(heightCap)) {
        DrawToCanvas(glm::round(kScreenSize * static_cast<float>(heightCap) / kScreenSize.y), waits);
        const Sprite picture("", canvas_, {{{0, 0}, canvas_->Size()}, kScreenSize});
        Batcher stretched;
        DrawList(stretched, kScreen, area).AddSprite(&picture, kScreen);
        device_->DrawToWindow(stretched, size);
    } else {
        DrawKeepingBackdrop(PaintWorld(area, waits), size);
    }
    SDL_GL_SwapWindow(Window());
}

void Display::DrawOffscreen() {
    // A picture that is read back is whole.
    DrawToCanvas(kScreenSize, true);
    device_->WaitUntilDrawn();
}

// The canvas also serves a capped Present, so this gives whichever was drawn last, or an empty
// bitmap before either.
Bitmap Display::FetchOffscreen() { return canvas_ ? device_->Fetch(*canvas_) : Bitmap(); }

int Display::DrawCalls() const { return device_->DrawCalls(); }

Vec2 Display::ToScreen(Vec2 windowFraction) const {
    const Vec2 size = PixelSize();
    const Box area = Letterbox(size);
    // For a window 600 high whose picture spans 50 to 550, the top edge gives (600 - 50) / 500 =
    // 1.1 screen heights, above the screen.
    return (Vec2(windowFraction.x, 1 - windowFraction.y) * size - area.min) / area.Size() * kScreenSize;
}

SDL_Window* Display::Window() const { return context_->window; }

Vec2 Display::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(Window(), &size.x, &size.y);
    return glm::max(size, 1);
}

Batcher Display::PaintWorld(const Box& area, bool waits) {
    device_->BeginFrame(waits);
    GlyphCache::Shared().BeginFrame();
    const std::vector<StyledRenderer> items = RenderersInDrawOrder();

    Batcher screen;
    for (const Ref<Camera>& camera : Camera::All()) {
        camera->Reframe();
        if (camera->HasPicture()) {
            // Drawn at once, while the screen's batcher is left for the caller to draw, so these
            // pictures are ready when the screen shows them.
            Batcher picture;
            PaintView(*camera, items, picture, camera->ScreenBox());
            device_->DrawToTexture(picture, camera->Picture()->GetTexture());
        } else {
            PaintView(*camera, items, screen, PixelsOf(camera->ScreenBox(), area));
        }
    }
    Batcher ahead;
    for (const StyledRenderer& item : items) {
        if (!item.renderer->IsOverlay()) continue;
        Paint(item, DrawList(screen, kScreen, area));
        DrawList list(ahead, kScreen, area);
        // Called even for an item that Paint skipped for having no opacity, and without its
        // transform or style.
        World::Call(*item.renderer, [&] { item.renderer->DrawAhead(list); });
    }
    // Drawn where nothing shows, so that the pages it drew from are on the device before their first showing.
    if (!ahead.Batches().empty()) {
        if (!aheadTarget_) aheadTarget_ = Texture::ForDrawing(1, 1);
        device_->DrawToTexture(ahead, *aheadTarget_);
    }
    return screen;
}

void Display::DrawKeepingBackdrop(const Batcher& screen, Vec2 size) {
    const std::optional<Batcher::Backdrop>& backdrop = screen.GetBackdrop();
    if (!backdrop) {
        backdrop_.reset();
        device_->DrawToWindow(screen, size);
        return;
    }
    Batcher front;
    front.Append(screen);
    const Batcher behind = Batcher::BackdropOf(screen);
    // What moves behind may stand still, but a count or a timer that changes there is drawn again.
    const uint64_t letters = behind.Letters();
    if (backdrop_ && backdropKey_ == backdrop->key && backdropLetters_ == letters && backdrop_->Size() == size) {
        device_->KeepCopies(behind);
        const Box whole{{0, 0}, size};
        const Sprite picture("", backdrop_, {whole, size});
        Batcher kept;
        DrawList(kept, whole, whole).AddOpaque(&picture, whole);
        kept.Append(front);
        device_->DrawToWindow(kept, size);
        return;
    }
    // Drawn on the window as a frame without it would be, and kept from there: drawn into a texture, it would have the
    // software driver compile its shaders for that target on this frame, for every way the screen behind is drawn.
    device_->DrawToWindow(behind, size);
    if (device_->LeftOutAny()) {
        // A picture kept with a part missing would stay so: it is kept on a later frame.
        backdrop_.reset();
    } else {
        if (!backdrop_ || backdrop_->Size() != size) {
            backdrop_ = Texture::ForDrawing(RoundToInt(size.x), RoundToInt(size.y));
        }
        backdropKey_ = backdrop->key;
        backdropLetters_ = letters;
        // Copied before the front is drawn, or the front would be kept in the picture as well.
        device_->KeepWindowIn(*backdrop_, size);
    }
    device_->DrawOverWindow(front, size);
}

void Display::DrawToCanvas(Vec2 size, bool waits) {
    if (!canvas_ || canvas_->Size() != size) canvas_ = Texture::ForDrawing(RoundToInt(size.x), RoundToInt(size.y));
    device_->DrawToTexture(PaintWorld({{0, 0}, size}, waits), *canvas_);
}

// Were the logical screen 1600 by 900, a size of 800 by 600 would fit at min(0.5, 0.67), giving a
// picture of 800 by 450 from corner (0, 75). At least one pixel remains each way, so ToScreen can
// divide by it.
Box Letterbox(Vec2 size) {
    const Vec2 fit = size / kScreenSize;
    const Vec2 picture = glm::max(glm::round(kScreenSize * std::min(fit.x, fit.y)), 1.0f);
    const Vec2 corner = glm::floor((size - picture) * 0.5f);
    return {corner, corner + picture};
}
