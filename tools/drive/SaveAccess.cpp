/*
 * Reads and changes the save by key path. Each call picks the document afresh: the live one if the
 * game has loaded it, else the stored or default one. Only the latter has to be written back after
 * a change.
 */
#include "drive/SaveAccess.h"

#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/scene/Resources.h"
#include "engine/storage/KeyValueStore.h"

namespace {

const std::string kSaveKey = std::string(ConfigManager::betaPrefix) + "GameSave";
constexpr const char* kDefaultSave = "Configs/GameSave.json";

Json StoredDocument() {
    const KeyValueStore& store = KeyValueStore::Current();
    if (store.Has(kSaveKey)) return Json::Parse(store.GetText(kSaveKey), "the stored save");
    return Json::Parse(Resources::ReadText(kDefaultSave).value_or("{}"), kDefaultSave);
}

void Store(std::string text) {
    KeyValueStore::Current().SetText(kSaveKey, std::move(text));
    KeyValueStore::Current().Flush();
    // Waits for the write to finish, so that a failure shows up at the command that caused it.
    if (!KeyValueStore::Current().Settle()) Fail("the save cannot be stored");
}

Json Member(const Json& parent, const std::string& key) {
    return parent.IsArray() ? parent[ParseInt(key)] : parent[key];
}

// In an array of three, position 2 replaces the last element and position 3 adds a fourth.
void SetMember(const Json& parent, const std::string& key, const Json& value) {
    if (!parent.IsArray()) return parent.Set(key, value);
    if (ParseInt(key) == parent.Count()) return parent.Add(value);
    parent.Set(ParseInt(key), value);
}

}  // namespace

void SaveAccess::StoreFile(const std::string& file) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) Fail("cannot read the save {}", file);
    Store(*text);
}

Json SaveAccess::Get(const std::string& keyPath) {
    Json value = ConfigManager::LOADED_ALL ? ConfigManager::DATA_GAMESAVE : StoredDocument();
    if (keyPath.empty()) return value;
    for (const std::string& key : Split(keyPath, '.')) value = Member(value, key);
    return value;
}

void SaveAccess::Set(const std::string& keyPath, const Json& value) {
    const Json document = Get("");
    const std::vector<std::string> keys = Split(keyPath, '.');
    // Relies on copies of a Json sharing their data: what is set through `parent` must show up in
    // `document`, which is what gets stored below.
    Json parent = document;
    // Stops short of the last key: for "a.b.c" it walks through a and b, and c is set at the end.
    for (const std::string& key : std::span(keys).first(keys.size() - 1)) {
        // Only objects gain missing members here; an array position on the way has to exist.
        if (!parent.IsArray() && !parent.ContainsKey(key)) parent.Set(key, Json::Object());
        parent = Member(parent, key);
    }
    SetMember(parent, keys.back(), value);
    // Writes the whole document, so a first change to the default save turns it into a stored one.
    // The live document has been changed in place and is not stored here.
    if (!ConfigManager::LOADED_ALL) Store(document.ToJson());
}
