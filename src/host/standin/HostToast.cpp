/*
 * Shows one reused toast, whose age drives its fade in, stay and fade out.
 */
#include "host/standin/HostToast.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "host/Host.h"

REGISTER_BEHAVIOUR(HostToast);

namespace {

constexpr float kLifetime = Host::kToastSeconds;
constexpr float kFadeTime = 0.18f;

}  // namespace

void HostToast::Describe(Fields& fields) { REQUIRED_FIELDS(label_, group_); }

void HostToast::Show(const std::string& text) {
    static Ref<HostToast> toast;
    if (!toast) {
        toast = Template::Place("Host/Toast")->Get<HostToast>();
        toast->Object()->KeepAcrossScenes();
    }
    toast->label_->SetText(text);
    // Starts at the age that matches the present opacity, so that a toast still showing does not
    // blink: alpha 0.5 gives 0.09 s, and OnFrame fades in from there.
    toast->age_ = toast->group_->alpha * kFadeTime;
    toast->SetActive(true);
}

void HostToast::OnFrame() {
    age_ += std::min(Time::RealDelta(), Time::kMaxDelta);
    group_->alpha = Clamp01(std::min(age_, kLifetime - age_) / kFadeTime);
    if (age_ >= kLifetime) SetActive(false);
}
