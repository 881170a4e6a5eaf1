/*
 * Plays sounds through AudioManager, DynamicBGM and AutoAudio in a small game and checks clip,
 * volume and playing state after measured stretches of time. The fixture loads the game first and
 * then places the AudioManager prefab that the static calls rely on. Several tests change the time
 * scale, which separates game time from the time that RunSeconds counts.
 */
#include "match/audio/AudioManager.h"

#include "match/audio/AutoAudio.h"
#include "match/audio/DynamicBGM.h"

#include "support/SmallGame.h"

class Audio : public testing::Test {
protected:
    void SetUp() override {
        LoadSmallGame();
        Template::Place("Prefabs/AudioManager");
    }

    const Ref<Sound> longClip = Sound::Load("Music/Menu");
};

TEST_F(Audio, AnErrorShutsClicksOutUntilItHasEnded) {
    const Ref<SoundSource> interface = World::Find("AudioManager/Interface")->Get<SoundSource>();
    AudioManager::OnError();
    AudioManager::OnButtonClick();
    EXPECT_EQ(interface->clip->Name(), "Error");
    // One second outlasts the error sound. Until then the click made right after the error must
    // leave the clip on the same source alone.
    RunSeconds(1);
    AudioManager::OnButtonClick();
    EXPECT_EQ(interface->clip->Name(), "Click");
}

TEST_F(Audio, AFadeTakesItsShareOfTheTimeAndWaitsOutAPause) {
    const Ref<SoundSource> source = AudioManager::Play(longClip, false, Vec3(0), 0.5f);
    AudioManager::FadeOut(source, 1);
    // A second fade with time 0 must not cut the running one short, or the volume would be 0 at
    // the first check.
    AudioManager::FadeOut(source, 0);
    RunSeconds(0.3f);
    Time::SetScale(0);
    RunSeconds(1);
    // A fade time of 1 is for a full volume of 1, so 0.3 seconds take 0.3 off the starting 0.5.
    // The paused second takes nothing; the next 0.3 seconds would pass zero, and the volume stops
    // there.
    EXPECT_NEAR(source->volume, 0.2f, 0.021f);
    Time::SetScale(1);
    RunSeconds(0.3f);
    EXPECT_EQ(source->volume, 0);
}

TEST_F(Audio, ADelayIsGameTime) {
    Time::SetScale(0.1f);
    const Ref<SoundSource> source = AudioManager::Play(longClip, false, Vec3(0), 1, 0.25f);
    // At a tenth of the speed a delay of 0.25 lasts 2.5 seconds here: still silent at 2.4, playing
    // at 2.6.
    RunSeconds(2.4f);
    EXPECT_FALSE(source->IsPlaying());
    RunSeconds(0.2f);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(Audio, FinishedSoundsLeaveNothingBehind) {
    const int objects = World::ObjectCount();
    const Ref<SoundSource> shared = AudioManager::Play(nullptr);
    AudioManager::Play(nullptr, true, Vec3(1, 2, 0));
    RunSeconds(0.5f);
    // A reference tests false once its object is gone, so this shows the source was removed and
    // not just stopped. The object count then covers the positioned sound, whose reference was not
    // kept.
    EXPECT_FALSE(shared);
    EXPECT_EQ(World::ObjectCount(), objects);
}

TEST_F(Audio, AnIntroGivesWayToItsLoopOnceItHasPlayed) {
    const Ref<SoundSource> music = SceneObject::Create("Music")->Add<SoundSource>();
    const Ref<DynamicBGM> bgm = music->Object()->Add<DynamicBGM>();
    bgm->audioSource = music;
    bgm->acIntro = Sound::Load("Sounds/UI/Click");
    bgm->acLoop = longClip;
    bgm->Play();
    // Looks 0.05 seconds before the intro's end and again 0.05 after it, so the change of clip
    // must fall within that tenth of a second.
    RunSeconds(bgm->acIntro->Length() - 0.05f);
    EXPECT_EQ(music->clip, bgm->acIntro);
    RunSeconds(0.1f);
    EXPECT_EQ(music->clip, longClip);
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(Audio, AnObjectsSoundPlaysAtEachEnablingAndFadesWhenTheObjectGoes) {
    const Ref<AutoAudio> voice = SceneObject::Create("Voice")->Add<AutoAudio>();
    voice->clip = longClip;
    voice->useFadeOut = true;
    voice->fadeOutTime = 0.5f;
    voice->fadeMult = 2;
    RunFrames();
    const Ref<SoundSource> first = voice->src;
    ASSERT_TRUE(first && first->IsPlaying());

    voice->SetActive(false);
    RunSeconds(0.5f);
    // The fade time of 0.5 is stretched by the factor 2 to a whole second, so half the volume is
    // left after half a second.
    EXPECT_NEAR(first->volume, 0.5f, 0.021f);
    voice->SetActive(true);
    RunFrames();
    // Enabling again takes a new source, as the first may still be fading out.
    EXPECT_NE(voice->src, first);
    EXPECT_TRUE(voice->src->IsPlaying());
}
