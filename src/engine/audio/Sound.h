#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"

/// A baked sound or piece of music. Loading reads its length and nothing more.
class Sound : public Tracked {
public:
    Sound(std::string path, std::string file, float seconds);

    /// "Sounds/Hit" or "Music/Menu". None when there is no such sound; the same path gives the same one.
    static Ref<Sound> Load(std::string_view path);
    /// Makes `file` the sound of this path. Tests bring their own sounds this way.
    static Ref<Sound> LoadFile(std::string_view path, const std::string& file);

    const std::string& Path() const { return path_; }
    /// The last piece of the path.
    std::string Name() const { return path_.substr(path_.rfind('/') + 1); }
    const std::string& File() const { return file_; }
    float Length() const { return seconds_; }

private:
    std::string path_;
    std::string file_;
    float seconds_;
};
