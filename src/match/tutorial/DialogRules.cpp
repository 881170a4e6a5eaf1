// What the lessons' dialog box reads of its presets and of each step, for both the fight's lessons and the menus'.
#include "data/checks/TableEntry.h"

namespace {

void ExpectPairs(const TableEntry& place) {
    for (const char* key : {"pos", "size", "stretchX", "stretchY", "avatarSize", "avatarPos", "textStretchX"}) {
        const TableEntry pair = place.Optional(key);
        if (!pair.Exists()) continue;
        pair.ExpectCount(2);
        for (const TableEntry& number : pair.Children()) number.Number();
    }
}

/// A step takes what it lacks from its preset, so both are read alike.
void ExpectBoxPlacement(const TableEntry& place) {
    ExpectPairs(place);
    for (const char* key : {"anchorX", "transDur", "dim", "dialogBG", "textSize"}) place.Optional(key).Number();
    for (const char* key : {"flipped", "block", "forceContinue"}) place.Optional(key).Flag();
    const TableEntry avatar = place.Optional("avatar");
    avatar.Expect(avatar.IsText(), "is not a text");
    const TableEntry text = place.Optional("text");
    text.Expect(text.IsText(), "is not a text");
}

}  // namespace

TABLE_RULE(DialogBoxesArePlacedInFull) {
    for (const char* table : {"Tutorial", "TutorialGUI"}) {
        const TableEntry lessons(check, table);
        const TableEntry presets = lessons["transPresets"];
        for (const TableEntry& preset : presets.Children()) ExpectBoxPlacement(preset);
        for (const TableEntry& lesson : lessons.Children()) {
            if (lesson.Key() == "transPresets") continue;
            for (const TableEntry& step : lesson["dialogs"].Children()) {
                ExpectBoxPlacement(step);
                if (step.Has("transPreset")) step["transPreset"].ExpectKeyOf(presets);
            }
        }
    }
}
