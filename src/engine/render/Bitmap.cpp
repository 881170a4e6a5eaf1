#include "engine/render/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <csetjmp>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kMaxSide = 8192;
constexpr int kBitsPerPixel = 32;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Surface DecodeJpeg(std::string_view bytes) {
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    return {stream ? IMG_Load_RW(stream.get(), 0) : nullptr, SDL_FreeSurface};
}

constexpr std::array<unsigned char, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
/// The signature, the first chunk's length and type, then the picture's width and height.
constexpr size_t kPngSizeEnd = 24;

bool IsPng(std::string_view bytes) {
    return bytes.size() >= kPngSignature.size() &&
           std::equal(kPngSignature.begin(), kPngSignature.end(), reinterpret_cast<const unsigned char*>(bytes.data()));
}

bool IsJpeg(std::string_view bytes) { return bytes.starts_with("\xff\xd8\xff"); }

bool IsSensible(int width, int height) { return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide; }

/// Straight into the bitmap's own rows: a large atlas is not held twice over while it is read.
std::optional<Bitmap> DecodePng(std::string_view bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
    const int width = static_cast<int>(image.width), height = static_cast<int>(image.height);
    if (!IsSensible(width, height)) {
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(width, height);
    if (!png_image_finish_read(&image, nullptr, bitmap.Row(0), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return bitmap;
}

uint32_t BigEndianAt(std::string_view bytes, size_t at, size_t length = 4) {
    uint32_t value = 0;
    for (size_t i = at; i < at + length; ++i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

std::optional<Bitmap::Size> PngSize(std::string_view head) {
    if (head.size() < kPngSizeEnd || head.compare(12, 4, "IHDR") != 0) return std::nullopt;
    const uint32_t width = BigEndianAt(head, 16), height = BigEndianAt(head, 20);
    if (width > INT32_MAX || height > INT32_MAX) return std::nullopt;
    return Bitmap::Size{static_cast<int>(width), static_cast<int>(height)};
}

constexpr unsigned char kMarker = 0xff;
/// Markers that stand alone, with no length after them: the start of the image, padding and restarts.
bool StandsAlone(unsigned char marker) {
    return marker == 0xd8 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7);
}
/// The start of a frame, which gives the size; 0xc4, 0xc8 and 0xcc share the range but are tables.
bool StartsFrame(unsigned char marker) {
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

/// A zero after the marker byte belongs inside a scan. Before the frame header the library skips it and looks for the
/// next marker, so it may find a frame header that a walk from segment to segment steps over.
constexpr unsigned char kStuffedZero = 0x00;

/// Walks the segments up to the first frame header; the scan's data is never reached. Whatever the library would
/// read in another way gives none.
std::optional<Bitmap::Size> JpegSize(std::string_view bytes) {
    size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != kMarker) return std::nullopt;
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == kStuffedZero) return std::nullopt;
        if (marker == kMarker || StandsAlone(marker)) {
            at += marker == kMarker ? 1 : 2;
            continue;
        }
        const uint32_t length = BigEndianAt(bytes, at + 2, 2);
        if (StartsFrame(marker)) {
            // The length, the sample precision, then the height and the width.
            if (at + 9 > bytes.size()) return std::nullopt;
            return Bitmap::Size{static_cast<int>(BigEndianAt(bytes, at + 7, 2)),
                                static_cast<int>(BigEndianAt(bytes, at + 5, 2))};
        }
        if (length < 2) return std::nullopt;
        at += 2 + length;
    }
    return std::nullopt;
}

/// The bytes that libpng reads from, and how far it has come.
struct PngBytes {
    std::string_view bytes;
    size_t at = 0;
};

void ReadPngBytes(png_structp png, png_bytep into, size_t length) {
    auto& from = *static_cast<PngBytes*>(png_get_io_ptr(png));
    if (length > from.bytes.size() - from.at) png_error(png, "the file ends early");
    std::copy_n(from.bytes.data() + from.at, length, into);
    from.at += length;
}

/// libpng leaves by a jump on any fault, so nothing here owns what a jump would leave behind: `into` is made before.
bool ReadPngRows(png_structp png, png_infop info, std::vector<Pixel>& into,
                 const std::function<void(int width, int height)>& begin, const std::function<void(Pixel* row)>& row) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    const auto width = static_cast<int>(png_get_image_width(png, info));
    const auto height = static_cast<int>(png_get_image_height(png, info));
    double gamma = 0;
    const bool hasOwnGamma = png_get_gAMA(png, info, &gamma) != 0 && std::abs(gamma - 1 / 2.2) > 1e-3;
    if (!IsSensible(width, height) || png_get_interlace_type(png, info) != PNG_INTERLACE_NONE || hasOwnGamma ||
        png_get_valid(png, info, PNG_INFO_iCCP) != 0) {
        return false;
    }
    // As the whole picture is read: eight bits of red, green, blue and alpha.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * sizeof(Pixel)) return false;
    into.resize(static_cast<size_t>(width));
    begin(width, height);
    for (int y = 0; y < height; ++y) {
        png_read_row(png, reinterpret_cast<png_bytep>(into.data()), nullptr);
        row(into.data());
    }
    return true;
}

size_t AppendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill) : width_(width), height_(height) {
    if (width < 0 || height < 0) throw std::invalid_argument("A bitmap cannot have a negative size");
    const size_t count = static_cast<size_t>(width) * height;
    if (fill == Pixel{}) {
        pixels_.resize(count);
    } else {
        pixels_.assign(count, fill);
    }
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    if (IsPng(bytes)) return DecodePng(bytes);
    // A JPEG is decoded whole by its library, so its size is checked from its head first.
    if (!IsJpeg(bytes)) return std::nullopt;
    const std::optional<Size> size = JpegSize(bytes);
    if (!size || !IsSensible(size->width, size->height)) return std::nullopt;
    const Surface decoded = DecodeJpeg(bytes);
    if (!decoded || !IsSensible(decoded->w, decoded->h)) return std::nullopt;
    const Surface surface(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!surface) return std::nullopt;

    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < surface->h; ++y) {
        const char* row = static_cast<const char*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
        SDL_memcpy(bitmap.Row(y), row, surface->w * sizeof(Pixel));
    }
    return bitmap;
}

std::optional<Bitmap> Bitmap::Read(const std::filesystem::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return Decode(bytes.view());
}

bool Bitmap::ReadRows(const std::filesystem::path& file, const std::function<void(int width, int height)>& begin,
                      const std::function<void(Pixel* row)>& row) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    PngBytes from{bytes.view()};
    if (!IsPng(from.bytes)) return false;
    struct Reader {
        png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png ? png_create_info_struct(png) : nullptr;
        ~Reader() { png_destroy_read_struct(&png, &info, nullptr); }
    } reader;
    if (!reader.info) return false;
    png_set_read_fn(reader.png, &from, ReadPngBytes);
    std::vector<Pixel> into;
    return ReadPngRows(reader.png, reader.info, into, begin, row);
}

std::optional<Bitmap::Size> Bitmap::ReadSize(const std::filesystem::path& file) {
    std::string head(kPngSizeEnd, '\0');
    std::ifstream(file, std::ios::binary).read(head.data(), static_cast<std::streamsize>(head.size()));
    const std::optional<Size> size = IsPng(head) ? PngSize(head) : std::nullopt;
    if (!size || !IsSensible(size->width, size->height)) return std::nullopt;
    return size;
}

std::optional<Bitmap::Size> Bitmap::SizeOf(std::string_view bytes) {
    if (IsPng(bytes)) return PngSize(bytes);
    return IsJpeg(bytes) ? JpegSize(bytes) : std::nullopt;
}

std::string Bitmap::EncodePng() const {
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels_.data()), width_, height_, kBitsPerPixel,
                                           width_ * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    std::string bytes;
    SDL_RWops stream{};
    stream.write = AppendToString;
    stream.hidden.unknown.data1 = &bytes;
    if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) {
        throw std::runtime_error(std::string("Cannot encode a PNG: ") + SDL_GetError());
    }
    return bytes;
}

void Bitmap::WritePng(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary);
    out << EncodePng() << std::flush;
    if (!out) throw std::runtime_error("Cannot write " + file.string());
}

Bitmap Bitmap::Crop(int x, int y, int width, int height) const {
    Bitmap piece(width, height);
    if (piece.IsEmpty()) return piece;
    for (int row = 0; row < height; ++row) {
        std::copy(&At(x, y + row), &At(x + width - 1, y + row) + 1, piece.Row(row));
    }
    return piece;
}

void Bitmap::Paste(const Bitmap& piece, int x, int y) {
    if (piece.IsEmpty()) return;
    for (int row = 0; row < piece.height_; ++row) {
        std::copy_backward(piece.Row(row), piece.Row(row) + piece.width_, &At(x + piece.width_ - 1, y + row) + 1);
    }
}

size_t Bitmap::IndexOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) throw std::out_of_range("No such pixel");
    return static_cast<size_t>(y) * width_ + x;
}
