#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Finds the files of assets/ and of the bake. A resource's path is its place there, without the file ending.
class Resources {
public:
    /// The checkout that this program was built from.
    static std::string ProjectFolder();
    static std::string AssetsFolder();
    /// Where the build put atlases and sounds.
    static std::string BakedFolder();

    /// `file` is a path with its ending, such as "Configs/Game.json". One that climbs out of assets/ is never found.
    static std::optional<std::string> ReadText(std::string_view file);
    static bool Exists(std::string_view file);
    /// The sorted resource paths of the files with this ending, at any depth below `folder` ("" for all).
    static std::vector<std::string> List(std::string_view folder, std::string_view ending);

    /// Lets `text` stand in for a file, or hides the file when there is no text. Tests bring small tables and broken
    /// files this way. A template or scene already read from the file is read afresh at its next use; what was built
    /// of it before, and the templates of other files built with it, stay as they were.
    static void Override(std::string_view file, std::optional<std::string> text);
    /// Drops every stand-in, and all that the caches below keep of what was read, so that each resource is read
    /// afresh from its file. Only while nothing is placed, as between two tests.
    static void Reset();
    /// Registers a cache of what was read from resources, and the way to empty it, for `Reset`; a cache that keeps what
    /// it read by file gives the way to forget one file too, for `Override`.
    static bool AddCache(void (*forget)(), void (*forgetFile)(std::string_view file) = nullptr);
};
