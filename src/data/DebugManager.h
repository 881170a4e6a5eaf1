#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"

class Text;

/// The log for long texts and for testers: it writes in pieces, and a test build also shows them on screen.
class DebugManager : public Behaviour {
public:
    /// In characters.
    static constexpr size_t maxLogSize = 4000;
    static Ref<DebugManager> instance() { return instance_; }
    static inline Ref<DebugManager> instance_;
    static inline std::string savedLog;
    Ref<Text> debugText;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnActivate() override;

    /// A toast shows the first piece only.
    static void Log(std::string_view str, bool showIngame = true, bool showToast = false);
};
