/*
 * Passes toasts to the host and tracks one held notice, which the frame update shows again if
 * another toast covered it too early.
 */
#include "data/ToastMessage.h"

#include "data/helpers/Persistent.h"
#include "engine/Engine.h"
#include "host/Host.h"

REGISTER_BEHAVIOUR(ToastMessage);

void ToastMessage::OnCreate() { ReplaceInstance(instance_, this); }

void ToastMessage::showToastOnUiThread(const std::string& toastString) {
    // The cooldown runs on `Time::Now()`, while the held notice is timed by `Time::RealNow()`.
    if (toastString == lastContent && Time::Now() - lastShowTime < cooldown) return;
    if (!held_.empty() && toastString != held_ && Time::RealNow() - heldSince_ < Host::kToastSeconds) {
        coveredUntil_ = Time::RealNow() + Host::kToastSeconds;
    }
    Show(toastString);
}

void ToastMessage::ShowUntilSeen(const std::string& text) {
    held_ = text;
    heldSince_ = Time::RealNow();
    coveredUntil_.reset();
    Show(text);
}

void ToastMessage::OnFrame() {
    if (held_.empty()) return;
    // Showing it again restarts its full time and clears the cover, so it can be covered and
    // brought back repeatedly.
    if (coveredUntil_ && Time::RealNow() >= *coveredUntil_) {
        ShowUntilSeen(held_);
    } else if (!coveredUntil_ && Time::RealNow() - heldSince_ >= Host::kToastSeconds) {
        held_.clear();
    }
}

void ToastMessage::Show(const std::string& text) {
    Host::Current().ShowToast(text);
    lastShowTime = Time::Now();
    lastContent = text;
}
