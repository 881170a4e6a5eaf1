// What the menu lessons take for granted of their steps' names, skips and placements.
#include <set>

#include "data/checks/TableEntry.h"
#include "match/tutorial/HandTarget.h"
#include "menus/tutorial/TutorialManagerGUI.h"

namespace {

void ExpectPair(const TableEntry& pair) {
    pair.ExpectCount(2);
    for (const TableEntry& number : pair.Children()) number.Number();
}

// Checks what `Place` and `PlayGesture` will read from a step. Each part may be left out, but one
// that is given has to be complete.
void ExpectPlacement(const TableEntry& step) {
    if (step.Has("window")) {
        const TableEntry window = step["window"];
        // `Place` frames the whole canvas for a `screen` window without using a size, so the size
        // is asked of the other windows.
        if (!window.Optional("screen").Exists()) ExpectPair(window["size"]);
        for (const char* key : {"margin", "shift"}) {
            if (window.Has(key)) ExpectPair(window[key]);
        }
        if (window.Has("fromLeft")) window["fromLeft"].Number();
    }
    if (step.Has("glove")) {
        const TableEntry glove = step["glove"];
        glove.ExpectNameOf<HandSide>(glove["side"].Text());
        ExpectPair(glove["at"]);
    }
    if (step.Has("hand")) {
        const std::string gesture = step["hand"].Text();
        step.Expect(gesture == "tap" || gesture == "hold" || gesture == "doubletap", "\"{}\" is no gesture", gesture);
    }
}

}  // namespace

TABLE_RULE(LessonStepsSkipByNameAndArePlacedInFull) {
    const TableEntry lessons(check, "TutorialGUI");
    for (const TableEntry& lesson : lessons.Children()) {
        if (lesson.Key() == "transPresets") continue;
        const TableEntry steps = lesson["dialogs"];
        // Names of the steps still to come. With steps a, b and c, step b may pass to c or to
        // "end", but not to a or itself: `PassOver` shows its target at once, so a way back could
        // recurse without end.
        std::set<std::string> later;
        for (const TableEntry& step : steps.Children()) {
            // `PassOver` settles on the last step with a matching name, so a repeated name would
            // put the earlier one out of reach.
            if (step.Has("name") && !later.insert(step["name"].Text()).second)
                step.Expect(false, "shares its name with another step of the lesson");
        }
        for (const TableEntry& step : steps.Children()) {
            if (step.Has("name")) later.erase(step["name"].Text());
            if (step.Has("action")) step.ExpectNameOf<TutorialActionGUI>(step["action"].Text());
            if (step.Has("passTo")) {
                const std::string to = step["passTo"].Text();
                step.Expect(to == TutorialManagerGUI::kLessonEnd || later.contains(to),
                            "passes to \"{}\", which no later step is named", to);
            }
            ExpectPlacement(step);
        }
    }
}
