/*
 * Keeps loaded sounds in one map by path, which owns them. `Load` answers from that map first and
 * otherwise hands the baked file's path to `LoadFile`, which finds the length and stores the
 * result.
 */
#include "engine/audio/Sound.h"

#include <map>
#include <memory>

#include "engine/audio/OggLength.h"
#include "engine/audio/SoundFile.h"
#include "engine/core/Strings.h"
#include "engine/scene/Resources.h"

namespace {

std::map<std::string, std::unique_ptr<Sound>, std::less<>>& Loaded() {
    static std::map<std::string, std::unique_ptr<Sound>, std::less<>> sounds;
    return sounds;
}

}  // namespace

Sound::Sound(std::string path, std::string file, float seconds)
    : path_(std::move(path)), file_(std::move(file)), seconds_(seconds) {}

Ref<Sound> Sound::Load(std::string_view path) {
    if (const auto found = Loaded().find(path); found != Loaded().end()) return found->second.get();
    if (Contains(path, "..")) return nullptr;
    return LoadFile(path, Format("{}/{}.ogg", Resources::BakedFolder(), path));
}

Ref<Sound> Sound::LoadFile(std::string_view path, const std::string& file) {
    std::optional<float> seconds = OggVorbisSeconds(file);
    if (!seconds) {
        const SoundFile header(file);
        if (header.IsOpen()) seconds = header.Seconds();
    }
    // A file with no length leaves a null entry, so `Load` then gives none without reading the
    // disk again. An earlier sound of the path is destroyed.
    std::unique_ptr<Sound>& sound = Loaded()[std::string(path)];
    sound = seconds ? std::make_unique<Sound>(std::string(path), file, *seconds) : nullptr;
    return sound.get();
}
