/*
 * Keeps named values in memory and hands them on as whole snapshots. Setters change `entries_`
 * alone; Flush passes that map to Persist and, once it is taken, copies it to `flushed_`, so
 * comparing the two maps shows whether anything is unsaved. Adopt gives a derived store its
 * starting values.
 */
#include "engine/storage/KeyValueStore.h"

namespace {

std::unique_ptr<KeyValueStore> current;

template <class T>
T ValueOr(const KeyValueStore::Entries& entries, std::string_view key, T fallback) {
    const auto entry = entries.find(key);
    // `get_if` gives null for another kind, so a key set with SetInt reads through GetFloat as the
    // fallback.
    const T* value = entry == entries.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

}  // namespace

KeyValueStore& KeyValueStore::Current() {
    if (!current) current = std::make_unique<KeyValueStore>();
    return *current;
}

// Destroys the former store, so references that Current gave out earlier must no longer be used.
void KeyValueStore::Install(std::unique_ptr<KeyValueStore> store) { current = std::move(store); }

bool KeyValueStore::Has(std::string_view key) const { return entries_.contains(key); }

std::string KeyValueStore::GetText(std::string_view key, std::string_view fallback) const {
    return ValueOr(entries_, key, std::string(fallback));
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const { return ValueOr(entries_, key, fallback); }
float KeyValueStore::GetFloat(std::string_view key, float fallback) const { return ValueOr(entries_, key, fallback); }

void KeyValueStore::SetText(std::string_view key, std::string value) { entries_[std::string(key)] = std::move(value); }
void KeyValueStore::SetInt(std::string_view key, int value) { entries_[std::string(key)] = value; }
void KeyValueStore::SetFloat(std::string_view key, float value) { entries_[std::string(key)] = value; }
void KeyValueStore::Remove(std::string_view key) { entries_.erase(std::string(key)); }
void KeyValueStore::Clear() { entries_.clear(); }

bool KeyValueStore::Flush() {
    // While writes fail, equal maps are still handed over, since an earlier snapshot may not have
    // been stored.
    if (entries_ == flushed_ && !Health().isFailing) return true;
    if (!Persist(entries_)) return false;
    flushed_ = entries_;
    return true;
}

std::optional<KeyValueStore::WriteTrouble> KeyValueStore::NewFailure() {
    const WriteHealth health = Health();
    // Compares counts rather than `isFailing`, so a spell that has already ended is still
    // reported.
    if (health.failedSpells == failuresTold_) return std::nullopt;
    failuresTold_ = health.failedSpells;
    return health.trouble;
}

void KeyValueStore::Adopt(Entries stored) {
    entries_ = stored;
    flushed_ = std::move(stored);
}

bool KeyValueStore::Persist(const Entries&) { return true; }
