/*
 * Builds PNG and JPEG heads byte by byte; literals with zero bytes carry an explicit length, since
 * a C string ends at the first zero.
 */
#include "support/PictureHeads.h"

namespace {

// BigEndian(258, 2) gives the bytes 1 and 2.
std::string BigEndian(unsigned value, int bytes) {
    std::string text;
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) text += static_cast<char>(value >> shift & 0xff);
    return text;
}

}  // namespace

std::string PngHead(int width, int height) {
    const std::string header = BigEndian(width, 4) + BigEndian(height, 4) + std::string("\x08\x06\0\0\0", 5);
    // 13 counts the IHDR data: 4 + 4 + 5. The four zeros fill the checksum's place.
    return std::string("\x89PNG\r\n\x1a\n", 8) + BigEndian(13, 4) + "IHDR" + header + std::string(4, '\0');
}

std::string JpegHead(int width, int height, bool progressive) {
    const std::string app = std::string("\xff\xe0", 2) + BigEndian(16, 2) + std::string("JFIF\0\1\1\0\0\1\0\1\0\0", 14);
    const std::string components = std::string("\3\1\x22\0\2\x11\1\3\x11\1", 10);
    // 17 includes the two length bytes themselves: 2 + 1 + 2 + 2 + 10. Height comes before width
    // here.
    const std::string frame = std::string("\xff", 1) + (progressive ? "\xc2" : "\xc0") + BigEndian(17, 2) + "\x08" +
                              BigEndian(height, 2) + BigEndian(width, 2) + components;
    return std::string("\xff\xd8", 2) + app + frame;
}
