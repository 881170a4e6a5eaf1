/*
 * Checks and prints the text that the game shows, whether on an object, in a toast or anywhere on
 * the screen. Checks on objects and toasts share one matcher, which wants the whole text unless
 * the line says contains.
 */
#include "drive/DriveCommand.h"
#include "drive/Driver.h"
#include "engine/Engine.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"

namespace {

std::string TextOf(const SceneObject& object) {
    // An input field on the object itself comes first; otherwise the text may sit on a child, as a
    // button's label does.
    if (const Ref<InputField> field = object.Get<InputField>()) return field->GetText();
    if (const Ref<Text> text = object.GetInChildren<Text>()) return text->PlainText();
    Fail("{} has no text", object.Path());
}

void ExpectMatch(const std::string& found, Words& words) {
    const bool holds = words.Take("contains") ? Contains(found, words.Text()) : found == words.Text();
    // Printed as JSON, so that blanks at the ends and line breaks show in the message.
    if (!holds) Fail("it reads {}", Json(found).ToJson());
}

void ExpectText(Driver&, Words& words) { ExpectMatch(TextOf(*Driver::Find(words.Word())), words); }

void ExpectToast(Driver& driver, Words& words) {
    const std::vector<std::string>& toasts = driver.GetHost().record.toasts;
    if (toasts.empty()) Fail("no toast has been shown");
    // The newest toast alone is compared; an older match does not count.
    ExpectMatch(toasts.back(), words);
}

void UntilShown(Driver& driver, Words& words) {
    const std::string piece = words.Word();
    const auto holdsPiece = [&](const Ref<Text>& text) { return Contains(text->PlainText(), piece); };
    // The visible texts are gathered afresh at each check, so text that appears during the wait is
    // found.
    driver.Until([&] { return std::ranges::any_of(UiQuery::VisibleTexts(), holdsPiece); },
                 words.NumberOr(Driver::kDefaultLimit));
}

void PrintTexts(Driver& driver, Words&) {
    const Json texts = Json::Array();
    for (const Ref<Text>& text : UiQuery::VisibleTexts()) texts.Add(text->PlainText());
    driver.Print(texts);
}

const DriveCommand kExpectText("expect text", "PATH [contains] TEXT", ExpectText);
const DriveCommand kExpectToast("expect toast", "[contains] TEXT", ExpectToast);
const DriveCommand kUntilShown("until shown", "WORDS [LIMIT]", UntilShown);
const DriveCommand kPrintTexts("print texts", "", PrintTexts);

}  // namespace
