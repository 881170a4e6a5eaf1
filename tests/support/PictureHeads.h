#pragma once

#include <string>

/// The opening bytes of a picture file, up to and with the part that gives its size, and nothing of its pixels: a
/// reader that goes past the head finds the file cut short.
std::string PngHead(int width, int height);
/// With an application segment before the frame header, as cameras write them; `progressive` names the other frame.
std::string JpegHead(int width, int height, bool progressive = false);
