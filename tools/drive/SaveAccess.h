#pragma once

#include <string>

#include "engine/core/Json.h"

/// The save document as a script sees it: the live one once the game has loaded it; before that, the stored one,
/// or the default save if none is stored. A key path is keys and array positions joined by dots.
class SaveAccess {
public:
    /// Stores a file's text as the save, whatever it holds.
    static void StoreFile(const std::string& file);

    /// The whole document for an empty path. Throws when there is nothing at the path.
    static Json Get(const std::string& keyPath);
    /// Makes the objects that are missing on the way.
    static void Set(const std::string& keyPath, const Json& value);
};
