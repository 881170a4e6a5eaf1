/*
 * Both helpers accept a null effect; SetPlaying can be called repeatedly without restarting a
 * running effect, while Replay calls Play regardless.
 */
#include "fighter/Emitters.h"

#include "engine/particles/Particles.h"

void SetPlaying(const Ref<Particles>& effect, bool isPlaying) {
    if (!effect) return;
    if (!isPlaying) {
        effect->Stop();
    } else if (!effect->IsPlaying()) {
        effect->Play();
    }
}

void Replay(const Ref<Particles>& effect) {
    if (!effect) return;
    effect->SetActive(true);
    effect->Play();
}
