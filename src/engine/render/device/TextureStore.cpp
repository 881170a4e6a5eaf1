#include "engine/render/device/TextureStore.h"

#include <GLES3/gl3.h>

#include <cmath>

#include "engine/render/device/ShrunkCopy.h"
#include "engine/render/device/Texture.h"
#include "engine/scene/Time.h"

namespace {

constexpr float kIdleSeconds = 90;
/// Smaller levels would mix neighbours in an atlas.
constexpr int kLastMipmapLevel = 2;
constexpr int kUploadStripRows = 64;

/// A smaller copy is drawn less shrunk than its picture.
bool NeedsMipmaps(const Texture& texture, float copyScale) {
    return texture.CoarsestDensity() * copyScale > Texture::kShrunkDensity;
}

float CopyScaleFor(Texture& texture) {
    if (texture.GetSource() != Texture::Source::File) return 1;
    // One whose every draw so far needs no detail is kept as small as it is ever drawn.
    const bool needsDetail = std::isfinite(texture.FinestDensity());
    return ShrunkCopy::ScaleFor(needsDetail ? texture.FinestDensity() : texture.CoarsestDensity());
}

}  // namespace

TextureStore::~TextureStore() {
    for (const auto& [id, copy] : copies_) Delete(copy);
}

void TextureStore::Bind(Texture& texture, bool isShrunk) {
    Copy& copy = BindCopy(texture);
    const bool withMipmaps = isShrunk && NeedsMipmaps(texture, copy.scale);
    // Only a picture that has begun to be drawn smaller since its copy was made lacks them.
    if (withMipmaps && !copy.hasMipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        copy.hasMipmaps = true;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, withMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

void TextureStore::BindAsTarget(Texture& texture) {
    Copy& copy = BindCopy(texture);
    const bool isNew = copy.framebuffer == 0;
    if (isNew) glGenFramebuffers(1, &copy.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer);
    if (isNew) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.name, 0);
}

void TextureStore::DropIdle() {
    for (const uint64_t id : Texture::TakeDestroyedIds()) {
        if (const auto found = copies_.find(id); found != copies_.end()) {
            Delete(found->second);
            copies_.erase(found);
        }
    }
    std::erase_if(copies_, [](const auto& entry) {
        // A copy that is the only one left of its pixels stays for as long as its texture.
        const bool isIdle = !entry.second.isOnlyOne && Time::RealNow() - entry.second.lastUsed > kIdleSeconds;
        if (isIdle) Delete(entry.second);
        return isIdle;
    });
}

TextureStore::Copy& TextureStore::BindCopy(Texture& texture) {
    Copy& copy = copies_[texture.Id()];
    copy.lastUsed = Time::RealNow();
    const Texture::Rows changed = texture.TakeChangedRows();
    // A copy that is now drawn finer than it was made for is made again from the file.
    if (copy.name != 0 && copy.scale < CopyScaleFor(texture)) {
        Delete(copy);
        copy = {.lastUsed = copy.lastUsed};
    }
    if (copy.name == 0) {
        Create(texture, copy);
        texture.NoteOnDevice();
    } else {
        glBindTexture(GL_TEXTURE_2D, copy.name);
        if (changed.end > changed.first) UploadRows(texture, changed.first, changed.end);
    }
    texture.LetGoOfPixelsIfSealed();
    copy.isOnlyOne = texture.IsOnDeviceOnly();
    return copy;
}

void TextureStore::Create(Texture& texture, Copy& copy) {
    glGenTextures(1, &copy.name);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kLastMipmapLevel);
    if (texture.GetSource() != Texture::Source::File) {
        const glm::ivec2 size = texture.Size();
        // Keep to RGBA: some software drivers take a faulty short cut with blue-first textures.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        if (texture.GetSource() == Texture::Source::Memory) UploadRows(texture, 0, size.y);
        return;
    }

    Bitmap pixels = texture.TakePixels();
    ShrunkCopy::Premultiply(pixels);
    copy.scale = CopyScaleFor(texture);
    if (copy.scale < 1) {
        pixels = ShrunkCopy::Make(pixels, glm::ceil(Vec2(pixels.Width(), pixels.Height()) * copy.scale));
    }
    // Made here from the pixels at hand: the driver's own way is slow in software.
    copy.hasMipmaps = NeedsMipmaps(texture, copy.scale);
    for (int level = 0;; ++level) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, pixels.Width(), pixels.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.Row(0));
        if (!copy.hasMipmaps || level == kLastMipmapLevel) break;
        pixels = ShrunkCopy::Make(pixels, glm::max(glm::ivec2(pixels.Width(), pixels.Height()) / 2, 1));
    }
}

void TextureStore::UploadRows(Texture& texture, int first, int end) {
    // A strip at a time: a whole page premultiplied aside would hold it twice over for a moment.
    const Bitmap& pixels = texture.Pixels();
    for (int top = first; top < end; top += kUploadStripRows) {
        Bitmap strip = pixels.Crop(0, top, pixels.Width(), std::min(kUploadStripRows, end - top));
        ShrunkCopy::Premultiply(strip);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, strip.Width(), strip.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        strip.Row(0));
    }
}

void TextureStore::Delete(const Copy& copy) {
    glDeleteFramebuffers(1, &copy.framebuffer);
    glDeleteTextures(1, &copy.name);
}
