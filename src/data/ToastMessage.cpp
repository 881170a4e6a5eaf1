#include "data/ToastMessage.h"

#include "data/helpers/Persistent.h"
#include "engine/Engine.h"
#include "host/Host.h"

REGISTER_BEHAVIOUR(ToastMessage);

void ToastMessage::OnCreate() { ReplaceInstance(instance_, this); }

void ToastMessage::showToastOnUiThread(const std::string& toastString) {
    if (toastString == lastContent && Time::Now() - lastShowTime < cooldown) return;
    Host::Current().ShowToast(toastString);
    lastShowTime = Time::Now();
    lastContent = toastString;
}
