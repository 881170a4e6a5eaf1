#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

class Text;

/// The plug-in's log on the screen. It records nothing until `enableLog` is set.
class CrossAdsDebug : public Behaviour {
public:
    static inline bool enableLog = false;

    static Ref<CrossAdsDebug> instance();
    /// Adds a line, or with `clearScreen` replaces the text. A full screen starts over.
    static void LogMessage(const std::string& msg, bool clearScreen = false);

    void Describe(Fields& fields) override;
    const std::string& logMessage() const;

private:
    Ref<Text> label;
    int lineCount = 0;
};
