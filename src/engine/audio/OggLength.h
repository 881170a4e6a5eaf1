#pragma once

#include <optional>
#include <string>

/// The seconds of a mono or stereo Ogg Vorbis file, read from its first and last pages alone, which costs far less
/// than setting up its decoder. None for a file of any other kind, or one whose pages do not read as expected.
std::optional<float> OggVorbisSeconds(const std::string& file);
