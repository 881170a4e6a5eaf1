#pragma once

#include <optional>
#include <string>

#include "engine/scene/Behaviour.h"

/// Hands short notices to the host, and drops one that repeats within the cooldown.
class ToastMessage : public Behaviour {
public:
    static Ref<ToastMessage> instance() { return instance_; }
    static inline Ref<ToastMessage> instance_;
    static constexpr float cooldown = 2;

    void OnCreate() override;
    void OnFrame() override;
    void showToastOnUiThread(const std::string& toastString);
    /// A notice that the player must read whole: one covered by a later toast before its time is up comes back once
    /// that toast has had its own time.
    void ShowUntilSeen(const std::string& text);

private:
    void Show(const std::string& text);

    float lastShowTime = 0;
    std::string lastContent;
    std::string held_;
    float heldSince_ = 0;
    /// When the toast that covered the held one leaves the screen; none while nothing covers it.
    std::optional<float> coveredUntil_;
};
