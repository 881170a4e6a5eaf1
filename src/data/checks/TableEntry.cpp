/*
 * Walks parsed tables for the content rules and turns bad reads into reports instead of
 * exceptions. Each lookup builds a new entry through Child, which carries the path so far and
 * either a value or none. Typed reads pass through Read, and checks through Expect; both do
 * nothing on an entry without a value, which is why a chain of lookups reports only its first gap.
 * Entries copied from one another share a pointer to the same ContentCheck, so that object must
 * outlive them.
 */
#include "data/checks/TableEntry.h"

#include "data/ConfigManager.h"

TableEntry::TableEntry(ContentCheck& check, std::string_view table)
    : check_(&check),
      path_(Format("{}{}", ConfigManager::kConfigFolder, table)),
      key_(table),
      value_(check.Parsed(table, [table] { return ConfigManager::LoadConfig(table); })) {}

// Copies this entry to keep its check and path, then replaces the rest.
TableEntry TableEntry::Child(std::string key, int position, std::optional<Json> value) const {
    TableEntry child = *this;
    // Must come before the move below, which leaves key without a text to rely on.
    child.path_ += "." + key;
    child.key_ = std::move(key);
    child.position_ = position;
    child.value_ = std::move(value);
    return child;
}

TableEntry TableEntry::Optional(std::string_view key) const {
    // Position -1 marks a member that is not there. Its path is still extended, and nothing is
    // reported.
    if (!Has(key)) return Child(std::string(key), -1, std::nullopt);
    return Child(std::string(key), value_->GetIndexByKey(key), (*value_)[key]);
}

TableEntry TableEntry::operator[](std::string_view key) const {
    // Silent when this entry is itself missing, so in a["b"]["c"] a lacking "b" gives one line,
    // not two.
    Expect(Has(key), "lacks \"{}\"", key);
    return Optional(key);
}

TableEntry TableEntry::operator[](int index) const {
    // A missing entry counts 0, so any index ends up here, and Expect then says nothing.
    if (index < 0 || index >= Count()) {
        Expect(false, "lacks entry {}", index);
        return Child(ToText(index), index, std::nullopt);
    }
    // A list element has its index as key, so the third one is "2" in the path. An object's member
    // keeps its own key.
    return Child(IsList() ? ToText(index) : value_->GetKeyByIndex(index), index, (*value_)[index]);
}

int TableEntry::Count() const { return Read(&Json::Count, "a list or an object"); }

std::vector<TableEntry> TableEntry::Children() const {
    std::vector<TableEntry> children;
    // The count is read once up front. A value that cannot be counted gives 0 and never enters the
    // loop.
    for (int i = 0, count = Count(); i < count; ++i) children.push_back((*this)[i]);
    return children;
}

std::vector<std::string> TableEntry::Keys() const {
    std::vector<std::string> keys;
    for (const TableEntry& child : Children()) keys.push_back(child.Key());
    return keys;
}

template <class T>
T TableEntry::Read(T (Json::*read)() const, std::string_view kind) const {
    // The blank is 0, false or an empty text, depending on T.
    if (!Exists()) return {};
    try {
        return ((*value_).*read)();
    } catch (const Error&) {
        Report(Format("is not {}", kind));
        return {};
    }
}

std::string TableEntry::Text() const { return Read(&Json::ToString, "a text"); }
int TableEntry::Int() const { return Read(&Json::ToInt, "a whole number"); }
float TableEntry::Number() const { return Read(&Json::ToFloat, "a number"); }
bool TableEntry::Flag() const { return Read(&Json::ToBool, "true or false"); }

std::vector<TableEntry> TableEntry::Select(std::string_view keys) const {
    std::vector<TableEntry> members;
    // A missing key is reported here by operator[], yet its entry is still returned, without a
    // value, so the callers' checks pass over it.
    for (const std::string& key : Split(keys, ' ')) members.push_back((*this)[key]);
    return members;
}

// The result is dropped on purpose: the lookups in Select do the reporting.
void TableEntry::ExpectKeys(std::string_view keys) const { Select(keys); }

void TableEntry::ExpectTexts(std::string_view keys) const {
    for (const TableEntry& member : Select(keys)) member.Expect(member.IsText(), "is not a text");
}

void TableEntry::ExpectInts(std::string_view keys) const {
    // The number is not needed; reading it reports a value that is none.
    for (const TableEntry& member : Select(keys)) member.Int();
}

void TableEntry::ExpectNumbers(std::string_view keys) const {
    for (const TableEntry& member : Select(keys)) member.Number();
}

void TableEntry::ExpectPositives(std::string_view keys) const {
    // A value that is no number reads as 0 after its report and so fails this test as well.
    for (const TableEntry& member : Select(keys)) member.Expect(member.Number() > 0, "must be above 0");
}

void TableEntry::ExpectFlags(std::string_view keys) const {
    for (const TableEntry& member : Select(keys)) member.Flag();
}

void TableEntry::ExpectRanges(std::string_view keys) const {
    for (const TableEntry& member : Select(keys)) member.ExpectRange();
}

void TableEntry::ExpectCount(int count) const { Expect(Count() == count, "needs exactly {} entries", count); }
void TableEntry::ExpectAtLeast(int count) const { Expect(Count() >= count, "needs at least {} entries", count); }

void TableEntry::ExpectKeyOrder(const std::vector<std::string>& keys) const {
    Expect(Keys() == keys, "needs these keys in this order: {}", Join(keys, ", "));
}

void TableEntry::ExpectRange() const {
    // The order matters: && stops before Count on a non-list and before the elements when there
    // are not two. Equal ends are fine, so [3, 3] passes and [5, 2] does not.
    Expect(IsList() && Count() == 2 && (*this)[0].Number() <= (*this)[1].Number(), "is not [min, max]");
}

void TableEntry::ExpectRising() const {
    // Each pair that fails gives its own line: 1, 2, 2, 1 gives two.
    for (int i = 1; i < Count(); ++i) Expect((*this)[i - 1].Number() < (*this)[i].Number(), "must rise");
}

void TableEntry::ExpectIn(std::string_view id, const TableEntry& table) const {
    // Expect looks at this entry and not at the table, so when the table is missing the id is
    // still reported.
    Expect(table.Has(id), "\"{}\" is not in {}", id, table.path_);
}

void TableEntry::Report(std::string_view fault) const {
    // The place leads with the file and line where the value was read, as a broken table at the start does.
    const Json::Origin origin = value_ ? value_->GetOrigin() : Json::Origin();
    // Without a known file and line, the full path stands in for them. With them, the folder that
    // the constructor put in front of path_ is cut off.
    if (origin.file && origin.line > 0) {
        check_->Problem(Format("{}:{}: {}: {}", *origin.file, origin.line,
                               path_.substr(ConfigManager::kConfigFolder.size()), fault));
    } else {
        check_->Problem(Format("{}: {}", path_, fault));
    }
}
