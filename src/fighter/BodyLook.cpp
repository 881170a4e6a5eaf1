/*
 * Setters only record the wanted state; OnLateFrame turns it into the group's draw style,
 * rewriting grey, overlay, opacity and flash from scratch each time.
 */
#include "fighter/BodyLook.h"

#include "engine/Engine.h"
#include "engine/render/RenderGroup.h"

REGISTER_BEHAVIOUR(BodyLook);

namespace {
constexpr Color kIce = Color::FromHex(0x9be9ff, 0.65f);
constexpr float kTrueFormFadeSeconds = 0.25f, kPulsesPerSecond = 2.5f, kWeakestPulse = 0.3f, kMirrorGrey = 0.85f;
}  // namespace

void BodyLook::Describe(Fields& fields) { OPTIONAL_FIELDS(trueFormCoat, trueFormOpacity); }

void BodyLook::OnCreate() { group = Object()->GetOrAdd<RenderGroup>(); }

void BodyLook::SetTrueForm(bool isOn, bool isInstant) {
    isInTrueForm = isOn;
    if (isInstant) trueFormShare = isOn ? 1 : 0;
}

void BodyLook::Flash(float strength, float seconds) {
    // A weaker flash never cuts short a brighter one still fading. Strength 1 over 0.5 seconds
    // fades at 2 per second.
    if (strength < flash) return;
    flash = strength;
    flashFadeRate = strength / seconds;
}

void BodyLook::OnLateFrame() {
    trueFormShare = MoveTowards(trueFormShare, isInTrueForm ? 1 : 0, Time::Delta() / kTrueFormFadeSeconds);
    // PingPong takes two units for a full swing, hence the doubling.
    const float pulse = Lerp(kWeakestPulse, 1, PingPong(Time::Now() * kPulsesPerSecond * 2, 1));

    DrawStyle& style = group->style;
    style.grey = isGrey ? kMirrorGrey : 0;
    // Ice replaces the sheen while frozen, though the true form's opacity still applies.
    style.overlay = isFrozen ? kIce : trueFormCoat.WithAlpha(trueFormCoat.a * trueFormShare * pulse);
    style.opacity = Lerp(1, trueFormOpacity, trueFormShare);
    style.flash = flash;
    flash = MoveTowards(flash, 0, flashFadeRate * Time::RealDelta());
}
