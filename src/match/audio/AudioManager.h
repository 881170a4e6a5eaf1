#pragma once

#include <vector>

#include "engine/audio/SoundSource.h"

/// Plays every one-shot sound, each on a source of its own, and the interface's sounds by priority.
/// A scene that makes sounds uses "Prefabs/AudioManager". Without one, the static operations do nothing.
class AudioManager : public Behaviour {
public:
    static constexpr int kDefaultPriority = 128;
    static constexpr float kDefaultFadeTime = 0.2f;

    static Ref<AudioManager> instance() { return instance_; }
    static inline Ref<AudioManager> instance_;
    Ref<MixerGroup> mixerGroupSFX;
    Ref<MixerGroup> mixerGroupSFX_Voice;
    Ref<MixerGroup> mixerGroupBGM;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    /// The sound's source, which the caller may adjust and which is removed when the sound ends; none without a
    /// manager. A missing clip plays silence. `delay` is game time, and no group means the effects'.
    static Ref<SoundSource> Play(Ref<Sound> clip, bool is3D = false, Vec3 pos = Vec3(0), float volume = 1,
                                 float delay = 0, Ref<MixerGroup> group = nullptr, int prio = kDefaultPriority);
    /// `fadeTime` is the time from full volume to none. A source that is missing or fading already is left alone.
    static void FadeOut(const Ref<SoundSource>& aSrc, float fadeTime = kDefaultFadeTime);

    /// Does nothing while an interface sound of a higher priority plays.
    static void PlayPrio(int targetPrio);
    static void OnButtonClick() { PlayPrio(kClickPriority); }
    static void OnToggleClick(bool /*isOn*/) { PlayPrio(kClickPriority); }
    static void OnButtonDown() { PlayPrio(kClickPriority); }
    static void OnError() { PlayPrio(kErrorPriority); }
    static void OnOpenGate() { PlayPrio(kGatePriority); }
    static void OnGoldBought();
    static void OnUpgrade(int success = 1);

private:
    static constexpr int kClickPriority = 0, kErrorPriority = 1, kGatePriority = 4;

    struct Fade {
        Ref<SoundSource> source;
        float seconds;
    };

    Ref<SoundSource> AddSourceAt(Vec3 pos, const Sound& clip) const;
    void Start(const Ref<SoundSource>& source);
    void AdvanceFades();
    void RemoveFinishedSources();

    Ref<Sound> silence;
    /// By priority.
    std::vector<Ref<Sound>> acPrio;
    Ref<SoundSource> asPrio;
    /// Failure, success, and a success that reaches a new rank.
    std::vector<Ref<Sound>> acUpgrade;
    Ref<SoundSource> asUpgrade;
    Ref<SoundSource> asBuyGold;
    Ref<SceneObject> staticAudioContainer;
    Ref<SceneObject> audioContainer;

    int curPrio = 0;
    std::vector<Fade> fadingOutASrcs;
    std::vector<Ref<SoundSource>> playingASrcs;
};
