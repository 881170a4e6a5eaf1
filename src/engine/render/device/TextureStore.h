#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/device/Texture.h"

class Batcher;

/// The device's copies of textures: made at first use, kept up to date, and dropped when long idle.
///
/// A file's copy is made on the picture threads, at the scale that the frame's draws ask for, and goes up to the
/// device a few megabytes a frame. Until it is whole the old copy is drawn, or nothing where there is none. A frame
/// that waits (a scene's first, one read back) has every copy it needs made whole before it is drawn. Pictures asked
/// for ahead get a coarse copy the same way, so that their first draw finds one; a finer one follows as drawn.
class TextureStore {
public:
    TextureStore() = default;
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;
    ~TextureStore();

    /// Also drops the copies of textures that are gone, and the makings that no draw has asked for lately.
    void BeginFrame(bool waits);
    /// Before a batcher is drawn: asks for the copies that its textures need, and carries on with those on their way.
    void Prepare(const Batcher& batcher);
    /// False where there is no copy to draw yet. A shrunk draw is filtered through smaller versions of the picture
    /// where its copy has them and is drawn shrunk enough to need them.
    bool Bind(Texture& texture, bool isShrunk);
    /// Its shrunk draws are bound to smaller versions apart from its copy, so that shapes that are not shrunk must
    /// not be drawn with them.
    bool DrawsShrunkApart(Texture& texture) const;
    void BindAsTarget(Texture& texture);
    /// Puts a picture of the window's size, read from it, into a texture that is drawn into.
    /// It counts against the frame's allowance as any upload does.
    void Fill(Texture& texture, const Bitmap& picture);

private:
    /// A file's new copy, on its way from the picture threads to the device.
    struct Making {
        float scale = 1;
        int smallerVersions = 0;
        /// When a draw last asked for it.
        float lastAsked = 0;
        std::shared_ptr<WorkAhead::Piece> piece;
        std::shared_ptr<Texture::DeviceCopy> made;
        /// Its survey has gone to the texture.
        bool isSurveyTaken = false;
        /// Its texture on the device, and the level and row up to which it has gone up.
        unsigned name = 0;
        int level = 0, row = 0;
        /// Its picture is still to come in strips, see `Texture::DeviceCopy`, at this size.
        bool isInStrips = false;
        glm::ivec2 size{0};
        /// Of its storage, once made.
        int lastLevel = 0;
    };
    struct Copy {
        unsigned name = 0;
        unsigned framebuffer = 0;
        /// Its smallest version, and the last level that draws may sample now.
        int lastLevel = 0;
        int sampledLastLevel = 0;
        bool HasMipmaps() const { return lastLevel > 0; }
        float lastUsed = 0;
        /// The frame of that.
        uint64_t lastFrame = 0;
        /// Of the texture's own size: a texture that is only ever drawn shrunk has a smaller copy.
        float scale = 1;
        /// Its texture has let go of its pixels.
        bool isOnlyOne = false;
        /// When it was last asked for ahead.
        float askedAhead = -INFINITY;
        /// Of a picture kept standing ahead: the coarse copy it goes back to, and when that was last asked for.
        std::weak_ptr<Texture> standing;
        float standingScale = 1;
        float standingAsked = -INFINITY;
        std::unique_ptr<Making> making;
        /// Of a copy with no smaller versions that is also drawn shrunk enough to need them: those versions on their
        /// own, from half its size down, which such draws are filtered through while the copy itself stays as it is.
        unsigned smallerName = 0;
        std::unique_ptr<Making> makingSmaller;
        /// Whose copy it is; none for one made before it was asked for.
        std::weak_ptr<Texture> texture;
    };

    /// Carries on with the copies asked for ahead of the draws that need them, until each is whole.
    void CarryOnAhead();
    Copy& BindCopy(Texture& texture);
    /// A draw or an ask ahead has asked for it now.
    void Touch(Copy& copy, float now) const;
    /// What a texture that is not a file's costs the frame's allowance to be drawn now.
    size_t BytesOnTheFrame(Texture& texture) const;
    void Ask(Texture& texture, Copy& copy);
    static std::unique_ptr<Making> BeginMaking(Texture& texture, float scale, int smallerVersions);
    /// Has the smaller versions of the copy at hand made on their own, unless they are there or on their way.
    void AskSmaller(Texture& texture, Copy& copy, float now);
    /// True once the new copy is whole and has taken the old one's place.
    bool CarryOn(Texture& texture, Copy& copy, bool waits);
    /// The same for the smaller versions of the copy at hand.
    bool CarryOnSmaller(Texture& texture, Copy& copy, bool waits);
    /// Carries on with whatever of the copy is on its way.
    void CarryOnAll(Texture& texture, Copy& copy, bool waits);
    /// True once a making is whole on the device; one that fails is let go, and its failure thrown on.
    bool Upload(Texture& texture, std::unique_ptr<Making>& making, bool waits);
    /// Of a frame that waits: the strips of every copy read in strips are taken as they come, side by side, so that
    /// none piles up whole while another is waited for.
    void TakeStripsSideBySide(const std::vector<std::pair<Texture*, Copy*>>& coming);
    /// Makes the storage of a copy read in strips and takes what has been read of it, as far as the frame allows; it
    /// never waits. True once its picture is whole on the device, or has come whole after all.
    bool TakeStrips(Making& making, bool waits);
    /// Storage for a copy with levels of these sizes; false where the frame has no room left for it.
    bool MakeStorage(Making& making, const std::vector<glm::ivec2>& sizes, bool waits);
    /// Filters the copy bound as a draw shrunk or not needs.
    static void Filter(Copy& copy, bool withMipmaps);
    static void Create(Texture& texture, Copy& copy);
    static void UploadRows(Texture& texture, int first, int end);
    /// With its smaller versions, made or on their way.
    static void Delete(Copy& copy);
    static void Delete(Making& making);

    std::unordered_map<uint64_t, Copy> copies_;
    std::vector<Texture::Ahead> ahead_;
    bool waits_ = true;
    /// What may still go up to the device on this frame.
    size_t uploadBytesLeft_ = 0;
    /// When the latest scene came in, and on which frame; frames are counted from the first.
    float sceneBegan_ = -INFINITY;
    uint64_t sceneFrame_ = 0, frame_ = 0;
};
