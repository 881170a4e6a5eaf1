/*
 * Hashes bytes in one call to the system's md5.h.
 */
#include "engine/net/Md5.h"

#include <md5.h>

#include <cstdint>

std::string Md5Hex(std::string_view bytes) {
    char digits[MD5_DIGEST_STRING_LENGTH];
    // An empty view may hold a null pointer, so a valid one takes its place. MD5Data returns
    // `digits`, which the string copies before the buffer goes.
    return MD5Data(reinterpret_cast<const uint8_t*>(bytes.empty() ? "" : bytes.data()), bytes.size(), digits);
}
