#pragma once

#include <set>
#include <tuple>

#include "engine/render/device/Batcher.h"
#include "engine/render/device/Shader.h"
#include "engine/render/device/TextureStore.h"

/// Draws batches with OpenGL ES 3. Make it, use it and destroy it while one and the same context is current.
class Device {
public:
    Device();
    ~Device();

    /// Each clears its target first: a texture to clear, the window to black.
    void DrawToTexture(const Batcher& batcher, Texture& target);
    void DrawToWindow(const Batcher& batcher, Vec2 windowSize);
    /// Over what the window holds.
    void DrawOverWindow(const Batcher& batcher, Vec2 windowSize);
    /// What the window holds now, made opaque, into a texture that is drawn into and is as large as the window.
    void KeepWindowIn(Texture& target, Vec2 windowSize);
    /// What was drawn into `target`, made opaque.
    Bitmap Fetch(Texture& target);
    void WaitUntilDrawn();

    /// Restarts the count of draw calls and frees textures that have long been idle. A frame that waits has every
    /// picture it shows whole on the device; another draws what is there while new copies are made.
    void BeginFrame(bool waits);
    int DrawCalls() const { return drawCalls_; }
    /// Whether the last draw left out a picture whose copy was not there yet.
    bool LeftOutAny() const { return leftOutAny_; }
    /// Asks for the copies that these batches need, as drawing them would, without drawing them.
    void KeepCopies(const Batcher& batcher) { textures_.Prepare(batcher); }

private:
    void Draw(const Batcher& batcher, Vec2 size, const Texture* target);
    /// After a draw with one shader: draws nothing with the other in the same state, once for each state.
    void MakeTheOtherShaderAhead(bool styled, bool toTexture, bool solid, bool coverageOnly, Vec2 size,
                                 bool upsideDown);

    Shader plain_;
    Shader styled_;
    TextureStore textures_;
    unsigned vertexArray_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    int drawCalls_ = 0;
    bool leftOutAny_ = false;
    /// The states that both shaders have been drawn in: to a texture, solid, a texture of coverage alone, its filter
    /// and last level.
    std::set<std::tuple<bool, bool, bool, int, int>> statesMade_;
};
