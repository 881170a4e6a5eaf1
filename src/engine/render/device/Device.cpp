#include "engine/render/device/Device.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/device/Texture.h"

namespace {

// Drawing may be done in software, where every operation on a pixel counts: most shapes need only this one product.
constexpr const char* kPlainPixel = R"(
    void main() { result = texture(picture, uv) * color; }
)";

constexpr const char* kStyledPixel = R"(
    in vec4 coat;
    in float grey;
    void main() {
        vec4 texel = texture(picture, uv);
        vec4 tinted = texel * color;
        vec3 greyed = mix(tinted.rgb, vec3(dot(tinted.rgb, vec3(0.3, 0.59, 0.11))), grey);
        result = vec4(greyed * (1.0 - coat.a) + coat.rgb * texel.a, tinted.a);
    }
)";

void DescribeAttribute(GLuint location, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(DeviceVertex),
                          reinterpret_cast<const void*>(offset));
}

template <class T>
void Upload(GLenum buffer, const std::vector<T>& data) {
    glBufferData(buffer, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_STREAM_DRAW);
}

void Clear(Vec2 size, float alpha) {
    glViewport(0, 0, RoundToInt(size.x), RoundToInt(size.y));
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
}

/// What the bound target holds, made opaque, row 0 first: a texture's top row, the window's lowest.
Bitmap ReadOpaque(Vec2 size) {
    Bitmap bitmap(RoundToInt(size.x), RoundToInt(size.y));
    glReadPixels(0, 0, bitmap.Width(), bitmap.Height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Row(0));
    for (Pixel& pixel : bitmap.All()) pixel.a = UINT8_MAX;
    return bitmap;
}

void SetClip(const Box& clip, float targetHeight, bool upsideDown) {
    const glm::ivec2 corner(clip.min.x, upsideDown ? targetHeight - clip.max.y : clip.min.y);
    const glm::ivec2 size = clip.Size();
    glScissor(corner.x, corner.y, size.x, size.y);
}

}  // namespace

Device::Device() : plain_(kPlainPixel), styled_(kStyledPixel) {
    // Its own, so that another device on the same context leaves its vertices alone.
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(DeviceVertex, pixel));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(DeviceVertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(DeviceVertex, color));
    DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(DeviceVertex, coat));
    DescribeAttribute(4, 1, GL_FLOAT, offsetof(DeviceVertex, grey));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

Device::~Device() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void Device::BeginFrame(bool waits) {
    drawCalls_ = 0;
    textures_.BeginFrame(waits);
}

void Device::DrawToTexture(const Batcher& batcher, Texture& target) {
    textures_.BindAsTarget(target);
    Clear(target.Size(), 0);
    Draw(batcher, target.Size(), &target);
}

void Device::DrawToWindow(const Batcher& batcher, Vec2 windowSize) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Clear(windowSize, 1);
    Draw(batcher, windowSize, nullptr);
}

void Device::DrawOverWindow(const Batcher& batcher, Vec2 windowSize) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, RoundToInt(windowSize.x), RoundToInt(windowSize.y));
    Draw(batcher, windowSize, nullptr);
}

void Device::KeepWindowIn(Texture& target, Vec2 windowSize) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Bitmap picture = ReadOpaque(windowSize);
    // Turned so that its top row comes first, as a texture's does.
    for (int y = 0; y < picture.Height() / 2; ++y) {
        std::swap_ranges(picture.Row(y), picture.Row(y) + picture.Width(), picture.Row(picture.Height() - 1 - y));
    }
    textures_.Fill(target, picture);
}

void Device::Draw(const Batcher& batcher, Vec2 size, const Texture* target) {
    // Every texture keeps its top row first, so one that is drawn into is drawn upside down.
    const bool upsideDown = target != nullptr;
    textures_.Prepare(batcher);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    Upload(GL_ARRAY_BUFFER, batcher.Vertices());
    leftOutAny_ = false;
    for (const auto& [kind, runs, indices, shapes] : batcher.Batches()) {
        if (kind.texture == target) continue;
        // A picture whose first copy is still being made shows nothing yet.
        if (!textures_.Bind(*kind.texture, kind.shrunk)) {
            leftOutAny_ = true;
            continue;
        }
        (kind.styled ? styled_ : plain_).Use(size, upsideDown);
        (kind.solid ? glDisable : glEnable)(GL_BLEND);
        SetClip(kind.clip, size.y, upsideDown);
        Upload(GL_ELEMENT_ARRAY_BUFFER, indices);
        if (runs.size() > 1 && textures_.DrawsShrunkApart(*kind.texture)) {
            // Its shrunk shapes are filtered through smaller versions that the shapes beside them must not be: each
            // run of them is drawn from its own, in order.
            size_t first = 0;
            for (const Batcher::Run& run : runs) {
                textures_.Bind(*kind.texture, run.shrunk);
                glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.end - first), GL_UNSIGNED_INT,
                               reinterpret_cast<const void*>(first * sizeof(uint32_t)));
                first = run.end;
                ++drawCalls_;
            }
        } else {
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
            ++drawCalls_;
        }
        MakeTheOtherShaderAhead(kind.styled, target != nullptr, kind.solid, kind.texture->IsCoverageOnly(), size,
                                upsideDown);
    }
}

void Device::MakeTheOtherShaderAhead(bool styled, bool toTexture, bool solid, bool coverageOnly, Vec2 size,
                                     bool upsideDown) {
    // A software driver compiles a shader anew for each state that it is first drawn in, and on that frame, such as
    // that of a true form's flash, the first coat of a fight. The other shader is drawn in the same state as soon as
    // one is, with a triangle of no area, so that whichever comes later finds itself made.
    GLint filter = 0, lastLevel = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, &lastLevel);
    if (!statesMade_.emplace(toTexture, solid, coverageOnly, filter, lastLevel > 0).second) return;
    (styled ? plain_ : styled_).Use(size, upsideDown);
    const std::vector<unsigned> nothing(3, 0);
    Upload(GL_ELEMENT_ARRAY_BUFFER, nothing);
    glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
}

Bitmap Device::Fetch(Texture& target) {
    textures_.BindAsTarget(target);
    return ReadOpaque(target.Size());
}

void Device::WaitUntilDrawn() { glFinish(); }
