/*
 * Gives each one-shot sound a source and keeps it on a playing list until it stops, while
 * interface sounds share fixed sources. Play sets a source up, and Start plays and lists it, at
 * once or after the delay. Each frame resets the priority level if its source is silent, then
 * lowers fading volumes, then removes stopped sources. A fade ends at volume 0 without stopping
 * the source itself.
 */
#include "match/audio/AudioManager.h"

#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "match/audio/AutoDestroyAudio.h"

REGISTER_BEHAVIOUR(AudioManager);

namespace {

constexpr float kLongestFade = 10;

}  // namespace

void AudioManager::Describe(Fields& fields) {
    REQUIRED_FIELDS(silence, acPrio, asPrio, acUpgrade, asUpgrade, asBuyGold, mixerGroupSFX, mixerGroupSFX_Voice,
                    mixerGroupBGM, staticAudioContainer, audioContainer);
    ACTIONS(OnButtonClick, OnError, OnOpenGate, OnGoldBought, OnUpgrade);
}

void AudioManager::OnCreate() { instance_ = this; }

void AudioManager::OnStart() { ConfigManager::RefreshSettings(); }

void AudioManager::OnFrame() {
    // After a gate sound at 4, a click at 0 is refused until this reset.
    if (!asPrio->IsPlaying()) curPrio = 0;
    AdvanceFades();
    RemoveFinishedSources();
}

Ref<SoundSource> AudioManager::Play(Ref<Sound> clip, bool /*is3D*/, Vec3 pos, float volume, float delay,
                                    Ref<MixerGroup> group, int prio) {
    if (!instance()) return nullptr;
    if (!clip) clip = instance()->silence;
    const Ref<SoundSource> source = instance()->AddSourceAt(pos, *clip);
    source->clip = clip;
    source->priority = prio;
    source->volume = volume;
    source->group = group ? group : instance()->mixerGroupSFX;
    // A delayed source joins the playing list only in Start; listed earlier, it would count as
    // finished and be removed.
    if (delay > 0) {
        instance()->After(delay, [manager = instance(), source] { manager->Start(source); });
    } else {
        instance()->Start(source);
    }
    return source;
}

void AudioManager::FadeOut(const Ref<SoundSource>& aSrc, float fadeTime) {
    if (!instance() || !aSrc) return;
    std::vector<Fade>& fades = instance()->fadingOutASrcs;
    // A second entry for one source would lower its volume twice per frame.
    if (std::ranges::none_of(fades, [&](const Fade& fade) { return fade.source == aSrc; })) {
        fades.push_back({aSrc, fadeTime});
    }
}

void AudioManager::PlayPrio(int targetPrio) {
    if (!instance() || targetPrio < instance()->curPrio) return;
    instance()->asPrio->clip = At(instance()->acPrio, targetPrio);
    instance()->asPrio->Play();
    instance()->curPrio = targetPrio;
}

void AudioManager::OnGoldBought() {
    if (instance()) instance()->asBuyGold->Play();
}

void AudioManager::OnUpgrade(int success) {
    if (!instance()) return;
    instance()->asUpgrade->clip = At(instance()->acUpgrade, success);
    instance()->asUpgrade->Play();
}

Ref<SoundSource> AudioManager::AddSourceAt(Vec3 pos, const Sound& clip) const {
    if (Near(pos, Vec3(0))) return staticAudioContainer->Add<SoundSource>();
    const Ref<SceneObject> holder = SceneObject::Create(clip.Name(), audioContainer);
    holder->SetPosition(pos);
    const Ref<SoundSource> source = holder->Add<SoundSource>();
    holder->Add<AutoDestroyAudio>();
    return source;
}

void AudioManager::Start(const Ref<SoundSource>& source) {
    if (!source) return;
    source->Play();
    playingASrcs.push_back(source);
}

void AudioManager::AdvanceFades() {
    // Runs before the loop, which uses each source without a null check.
    std::erase_if(fadingOutASrcs, [](const Fade& fade) { return !fade.source || fade.source->volume <= 0; });
    const float dt = Time::Delta();
    if (dt <= 0) return;
    for (const Fade& fade : fadingOutASrcs) {
        // With 0.2 seconds and a frame of 0.05, each frame takes off 0.25, so full volume is gone
        // in four. The lower bound lets a fade time of 0 finish in one frame instead of dividing
        // by zero.
        fade.source->volume = std::max(0.0f, fade.source->volume - dt / Clamp(fade.seconds, dt, kLongestFade));
    }
}

void AudioManager::RemoveFinishedSources() {
    std::erase_if(playingASrcs, [](const Ref<SoundSource>& source) {
        if (source && source->IsPlaying()) return false;
        if (source) source->Remove();
        return true;
    });
}
