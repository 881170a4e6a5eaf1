#pragma once

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Maths.h"
#include "engine/render/Bitmap.h"

namespace WorkAhead {
class Piece;
}

/// Pixels that sprites are cut from. The device keeps a copy of its own for as long as the texture is in use.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    enum class Source { File, Memory, Drawn };

    /// A piece of a region that has something to show, in pixels of the texture.
    struct Patch {
        Box area;
        bool solid = false;
    };
    struct Rows {
        int first = 0;
        int end = 0;
    };
    using PatchMap = std::map<std::pair<float, float>, std::vector<Patch>>;
    /// What reading a file gives.
    struct Reading {
        std::optional<Bitmap> pixels;
        PatchMap patches;
    };

    /// Read when first needed. A file that is missing or broken gives a plain stand-in.
    static std::shared_ptr<Texture> FromFile(std::string file);
    static std::shared_ptr<Texture> FromBitmap(Bitmap bitmap);
    /// A clear page that pieces are pasted into, such as glyphs: only the rows pasted into go up to the device.
    static std::shared_ptr<Texture> ForPasting(int width, int height);
    /// The same for white pieces that differ only in how much of each pixel they cover, such as glyphs: the device
    /// keeps that alone, a quarter of the storage, and draws it as the white it stands for.
    static std::shared_ptr<Texture> ForCoverage(int width, int height);
    /// One that the device draws into.
    static std::shared_ptr<Texture> ForDrawing(int width, int height);
    static Texture& White();

    explicit Texture(Source source);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    /// Of its own size: the coarse copy that a picture asked for ahead gets by default.
    static constexpr float kAheadScale = 0.5f;
    struct Ahead {
        std::weak_ptr<Texture> texture;
        float scale = kAheadScale;
        /// Asked for again and again, such as what a screen leads to: a finer copy that draws made goes back to this
        /// one a few seconds after they stop, where another stays until long idle.
        bool isStanding = false;
        /// For draws to come that need it so, such as a set piece's drawn at its full size and then shrunk: a copy
        /// at hand that is coarser, or has no smaller versions, is made again, once.
        bool hasSmallerVersions = false;
    };
    /// Has the device make a coarse copy of a file's picture ahead of its first draw, such as while the loading
    /// covers the match that will show it, and keep it while asked again. It holds no texture alive.
    static void ReadAhead(const std::shared_ptr<Texture>& texture, float scale = kAheadScale, bool isStanding = false);
    /// Has the device make the copy of a file's picture that its draws to come will need, at that scale with its
    /// smaller versions, in place of the coarse one it has, before they begin. One with no copy yet is left to them.
    static void MakeAhead(const std::shared_ptr<Texture>& texture, float scale);
    /// Those asked for since the last call.
    static std::vector<Ahead> TakeAskedAhead();
    /// A new scene, or a new match in one, has come in: the copies that it does not draw in its first seconds go
    /// then, rather than when long idle.
    static void NoteNewScene() { isNewScene_ = true; }
    /// Whether one has come in since the last call.
    static bool TakeNewScene() { return std::exchange(isNewScene_, false); }
    /// The ids of textures with a device copy that were destroyed since the last call, so that their copies can go.
    static std::vector<uint64_t> TakeDestroyedIds();
    /// The device has made a copy.
    void NoteOnDevice() { isOnDevice_ = true; }
    bool IsOnDevice() const { return isOnDevice_; }

    uint64_t Id() const { return id_; }
    Source GetSource() const { return source_; }
    /// Of a file, from its head alone where it can.
    Vec2 Size();
    /// Throws for one that is drawn into.
    const Bitmap& Pixels();

    /// What the picture threads make of a file for the device: its pixels premultiplied at a scale of their own
    /// size, with smaller versions when asked for, and the survey of its regions.
    struct DeviceCopy {
        /// The picture first, then each smaller version at half the size of the one before.
        std::vector<Bitmap> levels;
        PatchMap patches;
        bool isStandIn = false;
        /// Of a copy at the picture's full size read from its file: the picture comes in strips of rows, top first,
        /// as the file is read, so that the device can take each while the rest are read and it is never held
        /// whole; its place in `levels` stays empty.
        bool isInStrips = false;
        /// The file could not be read so: the strips are to be thrown away, and `levels` holds the picture whole.
        std::atomic<bool> hasFallenBack = false;

        /// Thrown away once the copy is let go.
        void AddStrip(Bitmap strip);
        /// The next strip read and not yet taken, if any.
        std::optional<Bitmap> TakeStrip();
        void DropStrips();
        /// The copy is no longer wanted: what is read of it from now on is thrown away as it comes.
        void LetGo();

    private:
        std::mutex mutex_;
        std::deque<Bitmap> strips_;
        bool isLetGo_ = false;
    };
    /// Begins making the copy on another thread; the piece counts what it holds until it is collected or dropped.
    std::shared_ptr<WorkAhead::Piece> MakeDeviceCopy(float scale, int smallerVersions,
                                                     std::shared_ptr<DeviceCopy> into);
    /// Takes the survey of a copy that is done, which the frame may then use; the pixels stay with the copy.
    void TakeSurvey(DeviceCopy& made);
    /// Of a copy `size` texels large with as many smaller versions.
    static size_t CopyBytes(glm::ivec2 size, int smallerVersions);

    /// Texels to a pixel, along a side, beyond which a draw calls for smaller versions of the picture.
    static constexpr float kShrunkDensity = 2.2f;

    /// Texels of this texture to a pixel of the target, along one side, at its most detailed draw so far.
    float FinestDensity() const { return finestDensity_; }
    /// And at its least detailed.
    float CoarsestDensity() const { return coarsestDensity_; }
    /// The copy is then sized by the draws that come after, as for a picture never drawn.
    void ForgetDraws() {
        finestDensity_ = INFINITY;
        coarsestDensity_ = 0;
    }
    /// A draw that needs no detail, such as one that stretches the picture, leaves the finest density alone.
    void NoteDraw(float density, bool needsDetail) {
        if (needsDetail) finestDensity_ = std::min(finestDensity_, density);
        coarsestDensity_ = std::max(coarsestDensity_, density);
    }

    void Paste(const Bitmap& piece, int x, int y);
    /// The rows pasted into since the last call.
    Rows TakeChangedRows();
    /// The same, leaving them to the next call.
    Rows ChangedRows() const { return changed_; }
    /// Every row pasted into so far, from the first pasted to the last.
    Rows PastedRows() const { return pasted_; }
    /// Says that nothing more will be pasted, so that once the device has every row, only its copy need be kept.
    void Seal() { isSealed_ = true; }
    /// Of one sealed: drops the pixels when nothing is waiting to be uploaded. Its device copy is then the only one.
    void LetGoOfPixelsIfSealed();
    bool IsOnDeviceOnly() const { return isOnDeviceOnly_; }
    /// Made clear for pasting into: the rows not yet pasted into hold nothing.
    bool IsClearBeyondPasted() const { return isClearBeyondPasted_; }
    bool IsCoverageOnly() const { return isCoverageOnly_; }

    /// Asks for a large region to be split, when the file is read, into patches that leave out its clear parts.
    void Survey(const Box& region);
    /// Null for a region that was not surveyed, and until the file has been read.
    const std::vector<Patch>* PatchesOf(const Box& region);

private:
    static std::vector<uint64_t>& DestroyedIds();
    static inline bool isNewScene_ = false;
    static std::vector<Ahead>& AskedAhead();
    void ReadFile();
    void Accept(Reading reading);
    /// Once for each file.
    void Warn();

    uint64_t id_;
    Source source_;
    std::string file_;
    Bitmap pixels_;
    Vec2 size_;
    Rows changed_;
    Rows pasted_;
    float finestDensity_ = INFINITY;
    float coarsestDensity_ = 0;
    bool isSealed_ = false;
    bool isOnDeviceOnly_ = false;
    bool isClearBeyondPasted_ = false;
    bool isCoverageOnly_ = false;
    bool isOnDevice_ = false;
    std::vector<Box> unsurveyed_;
    PatchMap patches_;
    bool hasWarned_ = false;
};
