#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

/// Hands short notices to the host, and drops one that repeats within the cooldown.
class ToastMessage : public Behaviour {
public:
    static Ref<ToastMessage> instance() { return instance_; }
    static inline Ref<ToastMessage> instance_;
    static constexpr float cooldown = 2;

    void OnCreate() override;
    void showToastOnUiThread(const std::string& toastString);

private:
    float lastShowTime = 0;
    std::string lastContent;
};
