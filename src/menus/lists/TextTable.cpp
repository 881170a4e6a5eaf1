/*
 * Turns a text into table rows: late in each frame it compares the source with the text last
 * shown, and rebuilds the rows when they differ.
 */
#include "menus/lists/TextTable.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"

REGISTER_BEHAVIOUR(TextTable);

namespace {

constexpr std::string_view kSeparator = ": ";

void AddRow(const Ref<SceneObject>& row, std::string_view line, bool isStriped) {
    // The last separator splits, so `Best: run: 12` gives the label `Best: run` and the value
    // `12`.
    const size_t split = line.rfind(kSeparator);
    const bool hasValue = split != std::string_view::npos;
    row->Find("Label")->Get<Text>()->SetText(std::string(hasValue ? line.substr(0, split) : line));
    row->Find("Value")->Get<Text>()->SetText(hasValue ? std::string(line.substr(split + kSeparator.size())) : "");
    row->Find("Stripe")->SetActive(isStriped);
}

}  // namespace

void TextTable::Describe(Fields& fields) {
    REQUIRED_FIELDS(source);
    OPTIONAL_FIELDS(row);
}

void TextTable::OnLateFrame() {
    if (source->GetText() != shown) Fill();
}

void TextTable::Fill() {
    shown = source->GetText();
    // All children go, so nothing but rows can live directly under this object.
    for (const Ref<SceneObject>& old : Object()->Children()) old->Destroy();
    int index = 0;
    for (const std::string& line : Split(shown, '\n')) {
        if (line.empty()) continue;
        // Blank lines are not counted, so the stripes keep alternating.
        AddRow(Template::Place(row, Object()), line, index++ % 2 == 1);
    }
}
