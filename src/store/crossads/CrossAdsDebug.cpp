/*
 * Appends messages to the label of one shared logger, which is placed from its prefab when first
 * needed.
 */
#include "store/crossads/CrossAdsDebug.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"

REGISTER_BEHAVIOUR(CrossAdsDebug);

namespace {

constexpr int kLinesOnScreen = 50;

}  // namespace

void CrossAdsDebug::Describe(Fields& fields) { REQUIRED_FIELDS(label); }

Ref<CrossAdsDebug> CrossAdsDebug::instance() {
    static Ref<CrossAdsDebug> made;
    if (!made) made = Template::Place("Prefabs/CrossAds/ScreenLogger")->Get<CrossAdsDebug>();
    return made;
}

const std::string& CrossAdsDebug::logMessage() const { return label->GetText(); }

void CrossAdsDebug::LogMessage(const std::string& msg, bool clearScreen) {
    // Tested before instance(), so that a disabled log places no prefab.
    if (!enableLog) return;
    const Ref<CrossAdsDebug> log = instance();
    if (clearScreen) return log->label->SetText(msg);
    // The count runs from 0 to 49: the 49th message makes it 49, and the 50th wraps it to 0 and
    // drops the earlier text.
    log->lineCount = (log->lineCount + 1) % kLinesOnScreen;
    log->label->SetText((log->lineCount == 0 ? "" : log->logMessage()) + "\n" + msg);
}
