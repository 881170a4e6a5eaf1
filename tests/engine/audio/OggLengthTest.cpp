/*
 * Checks that OggVorbisSeconds gives exactly the length that SoundFile gives, and no length for a
 * missing, foreign or broken file.
 */
#include "engine/audio/OggLength.h"

#include <filesystem>

#include "engine/audio/SoundFile.h"
#include "engine/core/Files.h"
#include "engine/scene/Resources.h"

TEST(OggLength, ReadsWhatTheDecoderReadsForEveryBakedSound) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Resources::BakedFolder())) {
        if (entry.path().extension() != ".ogg") continue;
        const std::string file = entry.path().string();
        EXPECT_EQ(OggVorbisSeconds(file), SoundFile(file).Seconds()) << file;
        ++files;
    }
    // Without this, an empty folder would pass with nothing compared.
    EXPECT_GT(files, 100);
}

TEST(OggLength, RefusesWhatIsNotAWholeOggVorbisFile) {
    const std::string file = testing::TempDir() + "not-ogg.ogg";
    // Framed as an Ogg page with one segment of three bytes, but those bytes are no Vorbis header.
    const std::string page = "OggS" + std::string(22, '\0') + std::string(1, '\1') + std::string(1, '\3') + "abc";
    for (const std::string& text : {std::string(), std::string("RIFF....WAVEfmt "), page, page + page}) {
        WriteFile(file, text);
        EXPECT_FALSE(OggVorbisSeconds(file)) << text.size();
    }
    EXPECT_FALSE(OggVorbisSeconds(file + ".missing"));
    std::filesystem::remove(file);
}
