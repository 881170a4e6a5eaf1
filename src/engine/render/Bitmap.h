#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Memory handed out clear, in which an element made without a value is left as it is. A large block comes from the
/// system in pages that cost nothing until they are touched, so a large clear picture costs little until it is drawn
/// into. Only for a vector that never shrinks and grows again, which would leave old values in the new elements.
template <class T>
struct ClearMemory {
    using value_type = T;

    ClearMemory() = default;
    template <class U>
    explicit ClearMemory(const ClearMemory<U>&) {}

    T* allocate(size_t count) {
        void* memory = std::calloc(count, sizeof(T));
        if (!memory) throw std::bad_alloc();
        return static_cast<T*>(memory);
    }
    void deallocate(T* memory, size_t) { std::free(memory); }
    template <class U>
    void construct(U*) noexcept {}
    template <class U, class... Values>
    void construct(U* place, Values&&... values) {
        ::new (static_cast<void*>(place)) U(std::forward<Values>(values)...);
    }

    bool operator==(const ClearMemory&) const = default;
};

/// A picture in memory: rows from the top, straight alpha.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    struct Size {
        int width = 0;
        int height = 0;
    };

    /// PNG or JPEG; none if the bytes are neither, are broken, or describe an absurdly large picture.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    static std::optional<Bitmap> Read(const std::filesystem::path& file);
    /// A PNG file a row at a time, top first: `begin` is told the size, then `row` is given each row of straight
    /// alpha in turn, so that a large picture need never be held whole. False, perhaps after some rows, for a file
    /// that Read would refuse or that cannot be read so (interlaced, or with a gamma of its own).
    static bool ReadRows(const std::filesystem::path& file, const std::function<void(int width, int height)>& begin,
                         const std::function<void(Pixel* row)>& row);
    /// From the head of a PNG file alone; none for any other file, or one that Read would refuse.
    static std::optional<Size> ReadSize(const std::filesystem::path& file);
    /// From the head of PNG or JPEG bytes, without decoding them; none for anything else, or when the head is cut off.
    static std::optional<Size> SizeOf(std::string_view bytes);
    std::string EncodePng() const;
    void WritePng(const std::filesystem::path& file) const;  // Throws if the file cannot be written.

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool IsEmpty() const { return pixels_.empty(); }

    /// Both throw outside the picture.
    Pixel& At(int x, int y) { return pixels_[IndexOf(x, y)]; }
    const Pixel& At(int x, int y) const { return pixels_[IndexOf(x, y)]; }
    Pixel* Row(int y) { return &At(0, y); }
    const Pixel* Row(int y) const { return &At(0, y); }

    std::span<Pixel> All() { return pixels_; }

    Bitmap Crop(int x, int y, int width, int height) const;
    void Paste(const Bitmap& piece, int x, int y);

private:
    size_t IndexOf(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel, ClearMemory<Pixel>> pixels_;
};
