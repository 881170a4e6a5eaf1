/*
 * Plays a generated tone through sources, mixer groups and the audio device and measures the peak
 * of what comes out. PlaceTone writes the tone to a temporary file, loads it as a clip and places
 * a source for it below two groups. PeakAfter then runs the game and the device in step. Tests
 * that measure sound must open the loopback device first; the first test does without one.
 */
#include "engine/audio/SoundSource.h"

#include <filesystem>

#include "engine/core/Files.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "support/Frames.h"

namespace {

constexpr uint32_t kToneRate = 8000;

std::string BigEndian(uint32_t value) {
    std::string bytes;
    // The header of a .snd file stores its numbers with the high byte first: 8000 becomes 00 00 1F
    // 40.
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift);
    return bytes;
}

class SoundSourceTest : public testing::Test {
protected:
    void TearDown() override {
        // The device is closed first, so that it is done with the file before the file goes.
        AudioDevice::Close();
        std::filesystem::remove(file_);
    }

    /// A source of a steady tone, in a group that feeds another.
    Ref<SoundSource> PlaceTone(float seconds) {
        constexpr uint32_t kHeaderBytes = 24;
        constexpr uint32_t kEightBitEncoding = 2;
        const auto samples = static_cast<uint32_t>(seconds * kToneRate);
        std::string file = ".snd";
        // The four letters and these five numbers make up the 24 bytes of the header; the last
        // number is the channel count.
        for (const uint32_t field : {kHeaderBytes, samples, kEightBitEncoding, kToneRate, 1u}) file += BigEndian(field);
        // A square wave of 20 samples, which is 400 Hz at this rate, so a single frame of 160
        // samples already holds its full peak.
        for (uint32_t i = 0; i < samples; ++i) file += static_cast<char>(i % 20 < 10 ? 60 : -60);
        WriteFile(file_, file);
        Sound::LoadFile("Sounds/Tone", file_);
        return Template::PlaceText(R"(
MixerGroup: {exposedVolume: Effects}
children: [{name: Voices, MixerGroup: {}, SoundSource: {clip: Sounds/Tone, group: $self}}])")
            ->GetInChildren<SoundSource>();
    }

    /// Runs frames and returns the peak of the last one's sound.
    static float PeakAfter(float seconds) {
        std::vector<float> mix;
        for (int frames = RoundToInt(seconds / Time::kFixedDelta); frames > 0; --frames) {
            RunFrames();
            // Taking one frame of sound for each frame of the game keeps the two together.
            // `seconds` must round to at least one frame, as an empty mix has no peak to return.
            mix = AudioDevice::Listen(Time::kFixedDelta);
        }
        return std::ranges::max(mix);
    }

private:
    std::string file_ = Format("{}tone-{}.au", testing::TempDir(), Random::Entropy());
};

}  // namespace

TEST_F(SoundSourceTest, KeepsRealTimeWithNoDevice) {
    const Ref<SoundSource> source = PlaceTone(1);
    Time::SetScale(0);
    source->Play();
    // At double pitch the one second tone lasts 0.5, which is 25 frames: still playing after 23
    // and over after 28, even with game time stopped.
    source->pitch = 2;
    EXPECT_TRUE(source->IsPlaying());
    RunFrames(23);
    EXPECT_TRUE(source->IsPlaying());
    RunFrames(5);
    EXPECT_FALSE(source->IsPlaying());

    source->loop = true;
    source->Play();
    RunFrames(100);
    EXPECT_TRUE(source->IsPlaying());
    source->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FALSE(Sound::Load("Sounds/Missing"));
}

TEST_F(SoundSourceTest, AnExposedVolumeMutesEveryGroupBelowIt) {
    ASSERT_TRUE(AudioDevice::OpenLoopback());
    PlaceTone(2)->Play();
    const float full = PeakAfter(0.2f);
    EXPECT_GT(full, 0.1f);
    Mixer::SetVolume("Effects", -20);
    // -20 decibels is a tenth of the amplitude.
    EXPECT_NEAR(PeakAfter(0.2f), full / 10, full / 100);
    Mixer::SetVolume("Effects", Mixer::kSilentDecibels);
    EXPECT_LT(PeakAfter(0.2f), 1e-4f);
    Mixer::SetVolume("Effects", 0);
    EXPECT_NEAR(PeakAfter(0.2f), full, full / 10);
}

TEST_F(SoundSourceTest, TheMixStaysUnderOneDecibelBelowFullScaleHoweverLoudTogether) {
    ASSERT_TRUE(AudioDevice::OpenLoopback());
    const Ref<SoundSource> first = PlaceTone(1);
    first->Play();
    const float one = PeakAfter(0.2f);
    constexpr int kTogether = 8;
    for (int more = 1; more < kTogether; ++more)
        first->Object()->Copy(first->Object()->Parent())->Get<SoundSource>()->Play();
    // Makes sure the plain sum would pass full scale, or the ceiling below would prove nothing.
    ASSERT_GT(one * kTogether, 2);

    const float ceiling = std::pow(10.0f, -1 / 20.0f);
    float loudest = 0;
    for (int frame = 0; frame < 20; ++frame) loudest = std::max(loudest, PeakAfter(Time::kFixedDelta));
    EXPECT_LT(loudest, ceiling);
    EXPECT_GT(loudest, ceiling * 0.8f);
}

TEST_F(SoundSourceTest, AStreamLoopsWithoutAGapAndSurvivesAStall) {
    ASSERT_TRUE(AudioDevice::OpenLoopback());
    const Ref<SoundSource> source = PlaceTone(4.1f);
    source->loop = true;
    source->Play();
    // 300 frames are 6 seconds and so cross the end of the 4.1 second tone.
    for (int frame = 0; frame < 300; ++frame) ASSERT_GT(PeakAfter(Time::kFixedDelta), 0.1f) << frame;
    // Five seconds of sound are drawn with no frame run, as when the game hangs.
    AudioDevice::Listen(5);
    EXPECT_GT(PeakAfter(0.1f), 0.1f);
    source->Stop();
    EXPECT_LT(PeakAfter(0.2f), 1e-4f);
}

TEST_F(SoundSourceTest, AChangeOfSceneFadesWhatPlayedOverAboutHalfASecond) {
    ASSERT_TRUE(AudioDevice::OpenLoopback());
    const Ref<SoundSource> music = PlaceTone(4.1f);
    music->loop = true;
    music->Play();
    const float full = PeakAfter(0.2f);
    Resources::Override("Scenes/Quiet.yaml", "children: []");
    Scenes::Load("Quiet");

    // The peak of each frame from the change on: it falls a little every frame, and the sound stops after the fade.
    std::vector<float> peaks;
    for (float seconds = 0; seconds < SoundSource::kLeavingFadeSeconds + 0.1f; seconds += Time::kFixedDelta) {
        peaks.push_back(PeakAfter(Time::kFixedDelta));
    }
    EXPECT_FALSE(music);
    EXPECT_GT(peaks.front(), full * 0.8f);
    EXPECT_NEAR(peaks.at(peaks.size() / 2 - 1), full / 2, full / 6);
    // The last five frames lie after the fade, where silence cannot fall further.
    for (size_t frame = 1; frame < peaks.size() - 5; ++frame) EXPECT_LT(peaks[frame], peaks[frame - 1]) << frame;
    EXPECT_LT(peaks.back(), 1e-4f);
}

TEST_F(SoundSourceTest, ASoundDecodedAheadPlaysFromWhatWasDecoded) {
    ASSERT_TRUE(AudioDevice::OpenLoopback());
    const Ref<SoundSource> source = PlaceTone(1);
    AudioDevice::DecodeAhead(source->clip->File());
    // With the file gone, the sound can come only from what was decoded ahead.
    std::filesystem::remove(source->clip->File());
    source->Play();
    EXPECT_GT(PeakAfter(0.2f), 0.1f) << "its first start read the file";
}
