/*
 * Reads, writes and checks values in the save by key path. The wanted value is the rest of the
 * line, taken as JSON where it parses and as text otherwise, and a relation then compares it with
 * what the save holds.
 */
#include "drive/DriveCommand.h"
#include "drive/Driver.h"
#include "drive/SaveAccess.h"
#include "engine/Engine.h"

namespace {

// JSON if it is that, else a bare text.
Json ReadValue(Words& words) {
    const std::string text = words.Rest();
    try {
        return Json::Parse(text);
    } catch (const Error&) {
        // Text that opens like an object, a list or a quoted string is taken as broken JSON and
        // reported; a plain word such as gold falls through and becomes text.
        if (std::string_view("{[\"").find(text.front()) != std::string_view::npos) throw;
        return text;
    }
}

// Ticks are too large for a double to tell apart.
std::partial_ordering CompareNumbers(const Json& left, const Json& right) {
    const auto wholeLeft = TryParseLong(left.ToString());
    const auto wholeRight = TryParseLong(right.ToString());
    // Two whole numbers are compared as integers: 9007199254740992 and 9007199254740993 differ
    // here but are the same double.
    if (wholeLeft && wholeRight) return *wholeLeft <=> *wholeRight;
    return left.ToDouble() <=> right.ToDouble();
}

bool Equal(const Json& found, const Json& wanted) {
    const bool foundNumber = found.IsNumber() || (found.IsString() && TryParseDouble(found.ToString()));
    // A number kept in the save as a string still equals a wanted number, so "5" matches 5. A
    // wanted string gets no such treatment and is compared as JSON.
    if (wanted.IsNumber() && foundNumber) return CompareNumbers(found, wanted) == 0;
    return found.ToJson() == wanted.ToJson();
}

bool Holds(const Json& found, const std::string& relation, const Json& wanted) {
    if (relation == "==") return Equal(found, wanted);
    if (relation == "!=") return !Equal(found, wanted);
    if (relation == "<") return CompareNumbers(found, wanted) < 0;
    if (relation == ">") return CompareNumbers(found, wanted) > 0;
    Fail("'{}' is none of == != < >", relation);
}

void ExpectSave(Driver&, Words& words) {
    const Json found = SaveAccess::Get(words.Word());
    const std::string relation = words.Word();
    if (!Holds(found, relation, ReadValue(words))) Fail("it is {}", found.ToJson());
}

void SetSave(Driver&, Words& words) {
    const std::string keyPath = words.Word();
    SaveAccess::Set(keyPath, ReadValue(words));
}

void PrintSave(Driver& driver, Words& words) { driver.Print(SaveAccess::Get(words.AtEnd() ? "" : words.Word())); }

const DriveCommand kExpectSave("expect save", "KEY.PATH ==|!=|<|> VALUE", ExpectSave);
const DriveCommand kSetSave("set save", "KEY.PATH JSON", SetSave);
const DriveCommand kPrintSave("print save", "[KEY.PATH]", PrintSave);

}  // namespace
