#include "engine/render/device/TextureStore.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/WorkAhead.h"
#include "engine/render/device/Batcher.h"
#include "engine/render/device/ShrunkCopy.h"
#include "engine/scene/Time.h"

namespace {

constexpr float kIdleSeconds = 90;
/// A file's copy that only draws have asked for, such as a popup's, goes once not drawn in this long: what the player
/// has closed is not held while they go on to other screens. What is asked for ahead, as a fight asks for what its
/// fighters can show, is kept the longer time, so that a skill drawn again a minute later finds its copy.
constexpr float kDrawnOnlyIdleSeconds = 10;
/// A copy that a new scene has not drawn in this long is let go: the scene before drew it.
constexpr float kSceneSettleSeconds = 5;
/// A finer copy of a picture kept standing ahead goes back to the coarse one once no draw has asked for it in this
/// long: what a screen showed goes soon after the player has left it, and its coarse copy stays for the next visit.
constexpr float kFinerStandingSeconds = 5;
/// A copy on its way that no draw has asked for in this long is let go, so that it cannot hold the picture threads'
/// allowance for ever.
constexpr float kUnaskedSeconds = 1;
/// Smaller levels would mix neighbours in an atlas.
constexpr int kLastMipmapLevel = 2;
constexpr int kUploadStripRows = 64;
/// What goes up to the device on a frame that does not wait: a large copy takes a few frames.
constexpr size_t kUploadBytesPerFrame = size_t{2} << 20;
/// What making a copy's storage counts against that allowance for each of its bytes. In software, storage on memory
/// new to the process takes about 0.6 ms a megabyte to make, and filling storage already made about 0.12 ms.
constexpr size_t kStorageCost = 4;

int RoundUpToStrip(int row) { return (row + kUploadStripRows - 1) / kUploadStripRows * kUploadStripRows; }

bool IsFile(const Texture& texture) { return texture.GetSource() == Texture::Source::File; }

/// A smaller copy is drawn less shrunk than its picture.
bool NeedsMipmaps(const Texture& texture, float copyScale) {
    return texture.CoarsestDensity() * copyScale > Texture::kShrunkDensity;
}

float CopyScaleFor(const Texture& texture) {
    // A draw that covers no pixel, such as a sprite on the first frame of growing from nothing, tells nothing of
    // the detail it will need: until one does, the coarsest copy serves.
    if (texture.CoarsestDensity() == 0) return ShrunkCopy::kCoarsestScale;
    // One whose every draw so far needs no detail is kept as small as it is ever drawn.
    const bool needsDetail = std::isfinite(texture.FinestDensity());
    return ShrunkCopy::ScaleFor(needsDetail ? texture.FinestDensity() : texture.CoarsestDensity());
}

/// Of what the device keeps of a texture that is not a file's.
size_t TexelBytes(const Texture& texture) { return texture.IsCoverageOnly() ? 1 : sizeof(Pixel); }

void SetEdges() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

TextureStore::~TextureStore() {
    for (auto& [id, copy] : copies_) {
        if (copy.making) Delete(*copy.making);
        Delete(copy);
    }
}

void TextureStore::BeginFrame(bool waits) {
    waits_ = waits;
    uploadBytesLeft_ = kUploadBytesPerFrame;
    for (const uint64_t id : Texture::TakeDestroyedIds()) {
        if (const auto found = copies_.find(id); found != copies_.end()) {
            if (found->second.making) Delete(*found->second.making);
            Delete(found->second);
            copies_.erase(found);
        }
    }
    const float now = Time::RealNow();
    ++frame_;
    if (Texture::TakeNewScene()) {
        sceneBegan_ = now;
        sceneFrame_ = frame_;
        // What an earlier scene asked for ahead is not waited for: the new scene's first frame waits only for what
        // it draws or asks for itself. A copy of one still on its way goes on the next frame unless drawn, below, and
        // whatever the picture threads finish of it then is thrown away.
        ahead_.clear();
    }
    const bool isSceneSettled = now - sceneBegan_ > kSceneSettleSeconds;
    // What the new scene asks for ahead is its own before anything is let go.
    for (Texture::Ahead& asked : Texture::TakeAskedAhead()) {
        if (const std::shared_ptr<Texture> texture = asked.texture.lock()) {
            Copy& copy = copies_[texture->Id()];
            copy.askedAhead = now;
            // One still to be made is not idle.
            if (copy.name == 0) Touch(copy, now);
        }
        ahead_.push_back(std::move(asked));
    }
    for (auto entry = copies_.begin(); entry != copies_.end();) {
        Copy& copy = entry->second;
        // What an earlier scene asked for ahead, such as the round before's heroes and map, goes as soon as a frame
        // of the new one has not drawn it, unless the new one asks for it too; anything else that the new scene has
        // not drawn goes once it has settled. A copy that is the only one left of its pixels stays for as long as
        // its texture.
        const bool isAnEarlierScenes = copy.askedAhead > -INFINITY && copy.askedAhead < sceneBegan_;
        const bool isLeftOut =
            isAnEarlierScenes && !isSceneSettled && frame_ > sceneFrame_ && copy.lastFrame + 1 < frame_;
        const bool isLeftBehind = (isSceneSettled && copy.lastUsed < sceneBegan_) || isLeftOut;
        const std::shared_ptr<Texture> owner = copy.askedAhead == -INFINITY ? copy.texture.lock() : nullptr;
        const bool isDrawnOnly = owner && IsFile(*owner);
        const float idleSeconds = isDrawnOnly ? kDrawnOnlyIdleSeconds : kIdleSeconds;
        const bool isIdle = !copy.isOnlyOne && (now - copy.lastUsed > idleSeconds || isLeftBehind);
        const bool goesBack = !isIdle && copy.name != 0 && copy.scale > copy.standingScale &&
                              now - copy.standingAsked < kIdleSeconds && now - copy.lastUsed > kFinerStandingSeconds &&
                              !copy.standing.expired();
        if (copy.making && (isIdle || goesBack || now - copy.making->lastAsked > kUnaskedSeconds)) {
            Delete(*copy.making);
            copy.making.reset();
        }
        if (copy.makingSmaller && (isIdle || goesBack || now - copy.makingSmaller->lastAsked > kUnaskedSeconds)) {
            Delete(*copy.makingSmaller);
            copy.makingSmaller.reset();
        }
        // It goes before its coarse copy is made, which the threads begin at once: the two are never held together.
        if (goesBack) ahead_.push_back({copy.standing, copy.standingScale, true});
        // How the scene before drew it says nothing of how the next will: a round's heroes draw the effects'
        // pages their own way.
        if (isIdle && isLeftBehind && copy.name != 0) {
            if (const std::shared_ptr<Texture> texture = copy.texture.lock()) texture->ForgetDraws();
        }
        if (isIdle || goesBack) Delete(copy);
        entry = isIdle || goesBack ? copies_.erase(entry) : std::next(entry);
    }
    // A copy on its way goes on to be whole, drawn or not, so that it is made once: one drawn for a moment, such as
    // a missile that flies past, would otherwise be let go unfinished and made again when next drawn. One read in
    // strips takes them as they are read, so that they never pile up beside its storage. One drawn on the frame
    // before carries on as it is drawn, after the pages that the frame fills.
    for (auto& [id, copy] : copies_) {
        if ((!copy.making && !copy.makingSmaller) || copy.lastFrame + 1 >= frame_) continue;
        if (const std::shared_ptr<Texture> texture = copy.texture.lock()) CarryOnAll(*texture, copy, false);
    }
    CarryOnAhead();
}

void TextureStore::CarryOnAhead() {
    if (ahead_.empty()) return;
    const float now = Time::RealNow();
    // Every piece is begun before any is waited for.
    std::vector<std::pair<std::shared_ptr<Texture>, Copy*>> coming;
    std::unordered_set<uint64_t> seen;
    std::erase_if(ahead_, [&](const Texture::Ahead& asked) {
        std::shared_ptr<Texture> texture = asked.texture.lock();
        if (!texture || !seen.insert(texture->Id()).second) return true;
        Copy& copy = copies_[texture->Id()];
        if (asked.isStanding) {
            copy.standing = texture;
            copy.standingScale = asked.scale;
            copy.standingAsked = now;
        }
        // A finer copy, which draws asked for, is kept only while they go on: once idle it goes, and the next ask
        // ahead makes a coarse one.
        if (copy.name == 0 || copy.scale <= asked.scale) Touch(copy, now);
        // Never coarser than the copy at hand.
        const float scale = std::max(asked.scale, copy.name != 0 ? copy.scale : 0.0f);
        const auto serves = [&](float madeScale, bool hasMipmaps) {
            return !asked.hasSmallerVersions || (madeScale >= scale && hasMipmaps);
        };
        if (copy.name != 0 && serves(copy.scale, copy.HasMipmaps() || copy.smallerName != 0)) return true;
        if (copy.making && !serves(copy.making->scale, copy.making->smallerVersions > 0)) {
            Delete(*copy.making);
            copy.making.reset();
        }
        if (copy.making) {
            copy.making->lastAsked = now;
        } else {
            copy.making = BeginMaking(*texture, scale, asked.hasSmallerVersions ? kLastMipmapLevel : 0);
        }
        coming.emplace_back(std::move(texture), &copy);
        return false;
    });
    if (waits_) {
        std::vector<std::pair<Texture*, Copy*>> waited;
        for (const auto& [texture, copy] : coming) waited.emplace_back(texture.get(), copy);
        TakeStripsSideBySide(waited);
    }
    for (const auto& [texture, copy] : coming) CarryOn(*texture, *copy, waits_);
    // Those now whole are done with, so that they are not taken for asked again.
    std::erase_if(ahead_, [&](const Texture::Ahead& asked) {
        const std::shared_ptr<Texture> texture = asked.texture.lock();
        const auto found = texture ? copies_.find(texture->Id()) : copies_.end();
        return found == copies_.end() || (found->second.name != 0 && !found->second.making);
    });
}

void TextureStore::Prepare(const Batcher& batcher) {
    // Every piece is begun before any is waited for, so that the threads make them side by side.
    std::unordered_set<uint64_t> asked;
    std::vector<std::pair<Texture*, Copy*>> coming;
    for (const Batcher::Batch& batch : batcher.Batches()) {
        Texture& texture = *batch.kind.texture;
        if (!asked.insert(texture.Id()).second) continue;
        if (!IsFile(texture)) {
            // Its storage, or its new rows, go up as it is drawn, and leave that much less for the copies of files.
            uploadBytesLeft_ -= std::min(uploadBytesLeft_, BytesOnTheFrame(texture));
            continue;
        }
        Copy& copy = copies_[texture.Id()];
        Ask(texture, copy);
        if (copy.making || copy.makingSmaller) coming.emplace_back(&texture, &copy);
    }
    if (waits_) TakeStripsSideBySide(coming);
    for (const auto& [texture, copy] : coming) CarryOnAll(*texture, *copy, waits_);
}

bool TextureStore::Bind(Texture& texture, bool isShrunk) {
    if (!IsFile(texture)) {
        BindCopy(texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        return true;
    }
    const auto found = copies_.find(texture.Id());
    if (found == copies_.end() || found->second.name == 0) return false;
    Copy& copy = found->second;
    const bool needsMipmaps = isShrunk && NeedsMipmaps(texture, copy.scale);
    // A draw shrunk this far would be filtered through the copy's smaller versions only, never through the copy
    // itself, so those alone serve it just as well.
    const bool fromSmaller = needsMipmaps && !copy.HasMipmaps() && copy.smallerName != 0;
    if (fromSmaller) {
        glBindTexture(GL_TEXTURE_2D, copy.smallerName);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        return true;
    }
    glBindTexture(GL_TEXTURE_2D, copy.name);
    // One with no smaller versions yet is drawn with plain filtering until they come.
    Filter(copy, needsMipmaps && copy.HasMipmaps());
    return true;
}

void TextureStore::Filter(Copy& copy, bool withMipmaps) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, withMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    // Plain filtering samples the picture alone, and says so: a software driver compiles its shaders anew for a
    // texture with smaller versions, whether they are sampled or not.
    const int lastLevel = withMipmaps ? copy.lastLevel : 0;
    if (std::exchange(copy.sampledLastLevel, lastLevel) != lastLevel) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, lastLevel);
    }
}

bool TextureStore::DrawsShrunkApart(Texture& texture) const {
    if (!IsFile(texture)) return false;
    const auto found = copies_.find(texture.Id());
    return found != copies_.end() && !found->second.HasMipmaps() && found->second.smallerName != 0 &&
           NeedsMipmaps(texture, found->second.scale);
}

void TextureStore::BindAsTarget(Texture& texture) {
    Copy& copy = BindCopy(texture);
    const bool isNew = copy.framebuffer == 0;
    if (isNew) glGenFramebuffers(1, &copy.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer);
    if (isNew) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.name, 0);
}

void TextureStore::Fill(Texture& texture, const Bitmap& picture) {
    BindCopy(texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    picture.Row(0));
    uploadBytesLeft_ -=
        std::min(uploadBytesLeft_, static_cast<size_t>(picture.Width()) * picture.Height() * sizeof(Pixel));
}

size_t TextureStore::BytesOnTheFrame(Texture& texture) const {
    const glm::ivec2 size = texture.Size();
    const auto found = copies_.find(texture.Id());
    if (found == copies_.end() || found->second.name == 0) {
        return Texture::CopyBytes(size, 0) / sizeof(Pixel) * TexelBytes(texture) * kStorageCost;
    }
    const Texture::Rows changed = texture.ChangedRows();
    return static_cast<size_t>(size.x) * std::max(changed.end - changed.first, 0) * TexelBytes(texture);
}

TextureStore::Copy& TextureStore::BindCopy(Texture& texture) {
    Copy& copy = copies_[texture.Id()];
    Touch(copy, Time::RealNow());
    const Texture::Rows changed = texture.TakeChangedRows();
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

void TextureStore::Touch(Copy& copy, float now) const {
    copy.lastUsed = now;
    copy.lastFrame = frame_;
}

void TextureStore::Ask(Texture& texture, Copy& copy) {
    copy.texture = texture.weak_from_this();
    const float now = Time::RealNow();
    Touch(copy, now);
    // Never coarser than the copy at hand: one that is drawn finer is made again, finer.
    const float scale = std::max(CopyScaleFor(texture), copy.name != 0 ? copy.scale : 0.0f);
    const bool needsMipmaps = NeedsMipmaps(texture, scale);
    const auto serves = [&](float madeScale, bool hasMipmaps) {
        return madeScale >= scale && (hasMipmaps || !needsMipmaps);
    };
    if (copy.name != 0 && serves(copy.scale, copy.HasMipmaps())) return;
    if (copy.making) {
        copy.making->lastAsked = now;
        if (serves(copy.making->scale, copy.making->smallerVersions > 0)) return;
        Delete(*copy.making);
        copy.making.reset();
    }
    // A copy that is fine enough and lacks only its smaller versions keeps its place and gets them on their own,
    // under a quarter of what making it again with them would hold beside it. A copy at half its picture's size is
    // drawn shrunk from 1.1 texels to a pixel, where the copy itself, not its smaller versions, would be read: such
    // a copy is made again whole.
    if (copy.name != 0 && copy.scale >= scale && copy.scale > ShrunkCopy::kCoarsestScale) {
        AskSmaller(texture, copy, now);
        return;
    }
    copy.making = BeginMaking(texture, scale, needsMipmaps ? kLastMipmapLevel : 0);
}

void TextureStore::AskSmaller(Texture& texture, Copy& copy, float now) {
    if (copy.smallerName != 0) return;
    if (copy.makingSmaller) {
        copy.makingSmaller->lastAsked = now;
        return;
    }
    copy.makingSmaller = BeginMaking(texture, copy.scale / 2, kLastMipmapLevel - 1);
}

std::unique_ptr<TextureStore::Making> TextureStore::BeginMaking(Texture& texture, float scale, int smallerVersions) {
    auto made = std::make_shared<Texture::DeviceCopy>();
    auto making = std::make_unique<Making>(Making{.scale = scale,
                                                  .smallerVersions = smallerVersions,
                                                  .lastAsked = Time::RealNow(),
                                                  .piece = texture.MakeDeviceCopy(scale, smallerVersions, made),
                                                  .made = made});
    making->isInStrips = made->isInStrips;
    making->size = texture.Size();
    return making;
}

void TextureStore::TakeStripsSideBySide(const std::vector<std::pair<Texture*, Copy*>>& coming) {
    for (bool isThrough = false; !isThrough;) {
        isThrough = true;
        for (const auto& entry : coming) {
            // One that no thread has taken yet is read where it is waited for.
            const Making* making = entry.second->making.get();
            if (making && making->isInStrips && making->piece->HasBegun()) {
                isThrough &= TakeStrips(*entry.second->making, true);
            }
        }
        if (!isThrough) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool TextureStore::TakeStrips(Making& making, bool waits) {
    if (!making.isInStrips) return true;
    const glm::ivec2 size = making.size;
    if (making.name == 0) {
        std::vector<glm::ivec2> sizes{size};
        for (int level = 0; level < making.smallerVersions; ++level) {
            sizes.push_back(glm::max(sizes.back() / 2, 1));
        }
        if (!MakeStorage(making, sizes, waits)) return false;
    } else {
        glBindTexture(GL_TEXTURE_2D, making.name);
    }
    const size_t rowBytes = static_cast<size_t>(size.x) * sizeof(Pixel);
    Texture::DeviceCopy& made = *making.made;
    // Asked before the strips are taken, so that none read after it is left behind.
    const bool isRead = making.piece->IsDone();
    bool isTaken = false;
    while (waits || uploadBytesLeft_ > 0) {
        const std::optional<Bitmap> strip = made.TakeStrip();
        if (!strip) {
            isTaken = true;
            break;
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, making.row, strip->Width(), strip->Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        strip->Row(0));
        making.row += strip->Height();
        uploadBytesLeft_ -= std::min(uploadBytesLeft_, strip->Height() * rowBytes);
    }
    if (!isRead || !isTaken) return false;
    making.isInStrips = false;
    if (made.hasFallenBack) {
        // Read whole after all, perhaps as the stand-in: it goes up as any other copy does, into storage of its size.
        const Bitmap& picture = made.levels.front();
        if (picture.Width() != size.x || picture.Height() != size.y) {
            glDeleteTextures(1, &making.name);
            making.name = 0;
        }
        making.level = making.row = 0;
    } else {
        making.level = 1;
        making.row = 0;
    }
    return true;
}

bool TextureStore::MakeStorage(Making& making, const std::vector<glm::ivec2>& sizes, bool waits) {
    // Storage that is new to the process costs several times what filling it does. A copy too large to share
    // what is left of the frame's allowance is given a frame of its own.
    const size_t storageCost = Texture::CopyBytes(sizes.front(), static_cast<int>(sizes.size()) - 1) * kStorageCost;
    if (!waits && storageCost > uploadBytesLeft_ && uploadBytesLeft_ < kUploadBytesPerFrame) return false;
    uploadBytesLeft_ -= std::min(uploadBytesLeft_, storageCost);
    glGenTextures(1, &making.name);
    // Bound first: storage is made for the texture that is bound, and that may be any other.
    glBindTexture(GL_TEXTURE_2D, making.name);
    SetEdges();
    making.lastLevel = static_cast<int>(sizes.size()) - 1;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, making.lastLevel);
    for (size_t level = 0; level < sizes.size(); ++level) {
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA, sizes[level].x, sizes[level].y, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
    }
    return true;
}

void TextureStore::CarryOnAll(Texture& texture, Copy& copy, bool waits) {
    if (copy.making) CarryOn(texture, copy, waits);
    if (copy.makingSmaller) CarryOnSmaller(texture, copy, waits);
}

bool TextureStore::CarryOn(Texture& texture, Copy& copy, bool waits) {
    if (!Upload(texture, copy.making, waits)) return false;
    Making& making = *copy.making;
    // It takes the old copy's place, and the smaller versions made of that go with it.
    Delete(copy);
    copy.name = std::exchange(making.name, 0);
    copy.framebuffer = 0;
    copy.scale = making.scale;
    copy.lastLevel = copy.sampledLastLevel = making.lastLevel;
    copy.making.reset();
    texture.NoteOnDevice();
    return true;
}

bool TextureStore::CarryOnSmaller(Texture& texture, Copy& copy, bool waits) {
    if (!Upload(texture, copy.makingSmaller, waits)) return false;
    copy.smallerName = std::exchange(copy.makingSmaller->name, 0);
    copy.makingSmaller.reset();
    return true;
}

bool TextureStore::Upload(Texture& texture, std::unique_ptr<Making>& slot, bool waits) {
    Making& making = *slot;
    try {
        while (!TakeStrips(making, waits)) {
            if (!waits) return false;
            // One that no thread has taken yet is read here, its strips all at once.
            if (making.piece->HasBegun()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            } else {
                making.piece->Wait();
            }
        }
        if (!waits && !making.piece->IsDone()) return false;
        making.piece->Wait();
    } catch (...) {
        Delete(making);
        slot.reset();
        throw;
    }
    if (!std::exchange(making.isSurveyTaken, true)) texture.TakeSurvey(*making.made);

    std::vector<Bitmap>& levels = making.made->levels;
    if (making.name == 0) {
        std::vector<glm::ivec2> sizes;
        for (const Bitmap& level : levels) sizes.emplace_back(level.Width(), level.Height());
        if (!MakeStorage(making, sizes, waits)) return false;
    } else {
        glBindTexture(GL_TEXTURE_2D, making.name);
    }
    for (; making.level < std::ssize(levels); ++making.level, making.row = 0) {
        const Bitmap& pixels = levels[making.level];
        const size_t rowBytes = static_cast<size_t>(pixels.Width()) * sizeof(Pixel);
        while (making.row < pixels.Height()) {
            if (!waits && uploadBytesLeft_ == 0) return false;
            const int left = pixels.Height() - making.row;
            const int rows = waits ? left : std::clamp(static_cast<int>(uploadBytesLeft_ / rowBytes), 1, left);
            glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(making.level), 0, making.row, pixels.Width(), rows,
                            GL_RGBA, GL_UNSIGNED_BYTE, pixels.Row(making.row));
            making.row += rows;
            uploadBytesLeft_ -= std::min(uploadBytesLeft_, rows * rowBytes);
        }
        // What is on the device is not held twice.
        making.made->levels[making.level] = {};
    }

    // Whole: what it held no longer counts against the threads' allowance.
    making.piece->Collect();
    return true;
}

void TextureStore::Create(Texture& texture, Copy& copy) {
    glGenTextures(1, &copy.name);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    SetEdges();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    const glm::ivec2 size = texture.Size();
    const bool isCoverage = texture.IsCoverageOnly();
    if (isCoverage) {
        // One channel, read as every one of the four: premultiplied white is its coverage in each.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size.x, size.y, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    } else {
        // Keep to RGBA: some software drivers take a faulty short cut with blue-first textures.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    if (texture.GetSource() != Texture::Source::Memory) return;
    if (!texture.IsClearBeyondPasted()) {
        UploadRows(texture, 0, size.y);
        return;
    }
    // A page for pasting into starts clear on the device too: the strips that hold a row pasted so far are the only
    // ones that need copying and premultiplying, and one clear strip does for the rest. A copy made again, after the
    // last was let go, takes every row pasted, not only the latest.
    const Texture::Rows pasted = texture.PastedRows();
    const int first = pasted.first / kUploadStripRows * kUploadStripRows;
    const int end = pasted.end > pasted.first ? std::min(size.y, RoundUpToStrip(pasted.end)) : first;
    const std::vector<Pixel> clear(static_cast<size_t>(size.x) * kUploadStripRows);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int top = 0; top < size.y; top += kUploadStripRows) {
        if (top >= first && top < end) continue;
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, size.x, std::min(kUploadStripRows, size.y - top),
                        isCoverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    UploadRows(texture, first, end);
}

void TextureStore::UploadRows(Texture& texture, int first, int end) {
    // A strip at a time: a whole page premultiplied aside would hold it twice over for a moment.
    const Bitmap& pixels = texture.Pixels();
    const auto width = static_cast<size_t>(pixels.Width());
    std::vector<Pixel> strip(width * std::min(kUploadStripRows, end - first));
    if (texture.IsCoverageOnly()) {
        // Their coverage alone, in rows of single bytes.
        auto* coverage = reinterpret_cast<uint8_t*>(strip.data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        for (int top = first; top < end; top += kUploadStripRows) {
            const int rows = std::min(kUploadStripRows, end - top);
            for (int row = 0; row < rows; ++row) {
                const Pixel* from = pixels.Row(top + row);
                for (size_t x = 0; x < width; ++x) coverage[row * width + x] = from[x].a;
            }
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, pixels.Width(), rows, GL_RED, GL_UNSIGNED_BYTE, coverage);
        }
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        return;
    }
    for (int top = first; top < end; top += kUploadStripRows) {
        const int rows = std::min(kUploadStripRows, end - top);
        for (int row = 0; row < rows; ++row) {
            ShrunkCopy::Premultiply({pixels.Row(top + row), width}, &strip[row * width]);
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, pixels.Width(), rows, GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
    }
}

void TextureStore::Delete(Copy& copy) {
    glDeleteFramebuffers(1, &copy.framebuffer);
    glDeleteTextures(1, &copy.name);
    glDeleteTextures(1, &copy.smallerName);
    copy.smallerName = 0;
    if (copy.makingSmaller) Delete(*copy.makingSmaller);
    copy.makingSmaller.reset();
}

void TextureStore::Delete(Making& making) {
    // The regions whose survey it had not handed over are surveyed by the next.
    glDeleteTextures(1, &making.name);
    making.name = 0;
    // A picture thread may still be reading it in strips.
    if (making.made) making.made->LetGo();
    making.piece.reset();
}
