#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Maths.h"
#include "engine/render/Bitmap.h"

/// Pixels that sprites are cut from. The device keeps a copy of its own for as long as the texture is in use.
class Texture {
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

    /// Read when first needed. A file that is missing or broken gives a plain stand-in.
    static std::shared_ptr<Texture> FromFile(std::string file);
    static std::shared_ptr<Texture> FromBitmap(Bitmap bitmap);
    /// One that the device draws into.
    static std::shared_ptr<Texture> ForDrawing(int width, int height);
    static Texture& White();

    explicit Texture(Source source);

    uint64_t Id() const { return id_; }
    Source GetSource() const { return source_; }
    Vec2 Size();
    /// Throws for one that is drawn into.
    const Bitmap& Pixels();
    /// Frees pixels that can be read again.
    void ReleasePixels();

    /// Texels of this texture to a pixel of the target, along one side, at its most detailed draw so far.
    float FinestDensity() const { return finestDensity_; }
    void NoteDrawnDensity(float density) { finestDensity_ = std::min(finestDensity_, density); }

    void Paste(const Bitmap& piece, int x, int y);
    /// The rows pasted into since the last call.
    Rows TakeChangedRows();

    /// Asks for a large region to be split, when the file is read, into patches that leave out its clear parts.
    void Survey(const Box& region);
    /// Null for a region that was not surveyed.
    const std::vector<Patch>* PatchesOf(const Box& region);

private:
    void ReadFile();

    uint64_t id_;
    Source source_;
    std::string file_;
    Bitmap pixels_;
    Vec2 size_;
    Rows changed_;
    float finestDensity_ = INFINITY;
    std::vector<Box> unsurveyed_;
    std::map<std::pair<float, float>, std::vector<Patch>> patches_;
};
