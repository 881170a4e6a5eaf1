#pragma once

#include <cstdint>
#include <unordered_map>

class Texture;

/// The device's copies of textures: made at first use, kept up to date, and dropped when long idle.
class TextureStore {
public:
    TextureStore() = default;
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;
    ~TextureStore();

    /// A shrunk draw is filtered through smaller versions of the picture where its copy is still drawn shrunk.
    void Bind(Texture& texture, bool isShrunk);
    void BindAsTarget(Texture& texture);
    /// Also drops the copies of textures that are gone.
    void DropIdle();

private:
    struct Copy {
        unsigned name = 0;
        unsigned framebuffer = 0;
        bool hasMipmaps = false;
        float lastUsed = 0;
        /// Of the texture's own size: a texture that is only ever drawn shrunk has a smaller copy.
        float scale = 1;
        /// Its texture has let go of its pixels.
        bool isOnlyOne = false;
    };

    Copy& BindCopy(Texture& texture);
    static void Create(Texture& texture, Copy& copy);
    static void UploadRows(Texture& texture, int first, int end);
    static void Delete(const Copy& copy);

    std::unordered_map<uint64_t, Copy> copies_;
};
