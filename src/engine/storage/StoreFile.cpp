/*
 * Stores a map of values as checksummed rows in one SQLite database. Put encodes a value and adds
 * its checksum; ReadAll and Salvage test that checksum before they decode. ReadAll gives up at the
 * first fault, while Salvage skips what is bad and keeps the rest. Most SQLite results pass
 * through Check, which sorts failures into DamagedStore for bad content and RefusedWrite for the
 * rest. A new file needs Format before its first read or write, and Consolidate belongs after
 * writes that the main file must hold by itself.
 */
#include "engine/storage/StoreFile.h"

#include <sqlite3.h>

#include <cerrno>
#include <charconv>
#include <system_error>

#include "engine/core/Strings.h"
#include "engine/net/Md5.h"

namespace {

using Value = KeyValueStore::Value;

// A value is stored as text behind a letter for its kind.
constexpr char kInt = 'i', kFloat = 'f', kText = 't';

// `to_chars` ignores the locale and writes the shortest digits that read back as the same number:
// 42 becomes `i42` and 0.1f becomes `f0.1`.
template <class Number>
std::string EncodeNumber(char kind, Number number) {
    char digits[32];
    return kind + std::string(digits, std::to_chars(digits, std::end(digits), number).ptr);
}

// Digits that cannot be parsed leave the zero it starts with; both readers test the checksum
// before they get here.
template <class Number>
Number DecodeNumber(std::string_view digits) {
    Number number{};
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

std::string Encode(const Value& value) {
    if (const int* number = std::get_if<int>(&value)) return EncodeNumber(kInt, *number);
    if (const float* number = std::get_if<float>(&value)) return EncodeNumber(kFloat, *number);
    return kText + std::get<std::string>(value);
}

// An empty string starts with no letter, so it ends at the throw too.
Value Decode(std::string_view encoded) {
    if (encoded.starts_with(kInt)) return DecodeNumber<int>(encoded.substr(1));
    if (encoded.starts_with(kFloat)) return DecodeNumber<float>(encoded.substr(1));
    if (encoded.starts_with(kText)) return std::string(encoded.substr(1));
    throw DamagedStore("a value of no known kind");
}

// SQLite checks its own structure but not the bytes of a value.
std::string Checksum(const std::string& key, const std::string& encoded) { return Md5Hex(key + encoded); }

// The length comes from SQLite rather than from a terminator, so zero bytes inside a text survive.
// SQLite gives a null pointer for NULL or for no bytes, and both become an empty string.
std::string Column(sqlite3_stmt* row, int index) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, index));
    return bytes ? std::string(bytes, sqlite3_column_bytes(row, index)) : std::string();
}

// `text` must outlive the statement's run.
int Bind(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// A file opened so needs neither a lock nor a log beside it, which a read-only folder could not hold.
std::string ImmutableUri(const std::filesystem::path& path) {
    std::string uri = "file:";
    for (const char letter : std::filesystem::absolute(path).string()) {
        // These three have a meaning of their own in a URI: unescaped, `a#b` would end at `a`. It
        // is written as `a%23b`.
        if (letter == '%' || letter == '?' || letter == '#') {
            uri += Format("%{:02x}", letter);
        } else {
            uri += letter;
        }
    }
    return uri + "?immutable=1";
}

// `sqlite3_open` creates a missing file; the read-only flags do not, so there a missing file is an
// error.
int OpenDatabase(const std::filesystem::path& path, StoreFile::Access access, sqlite3** database) {
    if (access == StoreFile::Access::ReadWrite) return sqlite3_open(std::filesystem::absolute(path).c_str(), database);
    return sqlite3_open_v2(ImmutableUri(path).c_str(), database, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
}

using Trouble = KeyValueStore::WriteTrouble;

Trouble TroubleOfSystemError(int error) {
    if (error == ENOSPC || error == EDQUOT || error == EFBIG) return Trouble::DiskFull;
    if (error == EROFS || error == EACCES || error == EPERM) return Trouble::ReadOnly;
    return Trouble::Other;
}

// Takes a result without its extended bits. Results that name their own cause come first; for
// others, such as an I/O error, the system's error number decides, so ENOSPC still counts as a
// full disk.
Trouble TroubleOfResult(int result, int systemError) {
    if (result == SQLITE_FULL) return Trouble::DiskFull;
    if (result == SQLITE_READONLY) return Trouble::ReadOnly;
    if (result == SQLITE_BUSY || result == SQLITE_LOCKED) return Trouble::Held;
    return TroubleOfSystemError(systemError);
}

}  // namespace

Trouble TroubleOf(const std::exception& error) {
    // A RefusedWrite already carries its cause, sorted when Check raised it. DamagedStore matches
    // neither cast and ends as `Other`.
    if (const auto* refused = dynamic_cast<const RefusedWrite*>(&error)) return refused->trouble;
    if (const auto* system = dynamic_cast<const std::system_error*>(&error)) {
        return TroubleOfSystemError(system->code().value());
    }
    return Trouble::Other;
}

// `sqlite3_close` refuses while a statement is open, so each Statement must go before the
// StoreFile does. They are locals of the methods here, which sees to that.
void StoreFile::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }
void StoreFile::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

StoreFile::StoreFile(const std::filesystem::path& path, Access access) : path_(path) {
    sqlite3* database = nullptr;
    const int result = OpenDatabase(path, access, &database);
    // SQLite usually hands out a connection even when opening fails. Owning it before Check lets
    // Check read its message, and closes it when the constructor throws.
    database_.reset(database);
    Check(result);
    // SQLite falls back to reading a file that it may not write, and then fails on its first lock.
    if (access == Access::ReadWrite && sqlite3_db_readonly(database, "main") == 1) {
        throw RefusedWrite("cannot write " + path.string(), Trouble::ReadOnly);
    }
    // Closing must not write to a file that may turn out to be damaged.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // With a write-ahead log, NORMAL survives a kill without waiting for the disk at each commit.
    Execute("PRAGMA locking_mode = EXCLUSIVE; PRAGMA synchronous = NORMAL");
}

// For a file without the table: on one that has it, CREATE TABLE fails with SQLITE_ERROR, which
// Check reports as DamagedStore.
void StoreFile::Format() {
    Execute("PRAGMA journal_mode = WAL");
    Execute("CREATE TABLE entries (key TEXT PRIMARY KEY, value TEXT NOT NULL, checksum TEXT NOT NULL)");
}

KeyValueStore::Entries StoreFile::ReadAll() {
    const Statement verdict = Prepare("PRAGMA integrity_check(1)");
    // A sound file gives the single row `ok`; the argument 1 stops the search at the first
    // problem.
    if (!NextRow(verdict) || Column(verdict.get(), 0) != "ok") throw DamagedStore("its structure is broken");

    KeyValueStore::Entries entries;
    const Statement rows = Prepare("SELECT key, value, checksum FROM entries");
    while (NextRow(rows)) {
        const std::string key = Column(rows.get(), 0);
        const std::string encoded = Column(rows.get(), 1);
        if (Column(rows.get(), 2) != Checksum(key, encoded)) throw DamagedStore("a value fails its checksum");
        entries[key] = Decode(encoded);
    }
    return entries;
}

KeyValueStore::Entries StoreFile::Salvage() {
    KeyValueStore::Entries entries;
    // A break in the table's tree ends a walk there, so it is walked once from each end.
    for (const char* sql : {"SELECT key, value, checksum FROM entries ORDER BY rowid",
                            "SELECT key, value, checksum FROM entries ORDER BY rowid DESC"}) {
        // Prepare and NextRow throw on a broken table, so the plain calls are used: a failed
        // prepare moves on to the other direction, and a failed step ends this walk with what it
        // has found.
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr) != SQLITE_OK) continue;
        const Statement rows(statement);
        while (sqlite3_step(rows.get()) == SQLITE_ROW) {
            const std::string key = Column(rows.get(), 0);
            const std::string encoded = Column(rows.get(), 1);
            if (Column(rows.get(), 2) != Checksum(key, encoded)) continue;
            try {
                // `emplace` keeps an entry that is already there, so the second walk adds just
                // what the first missed. With rows 1 to 5 and a break at 3, the first walk gives 1
                // and 2, the second 5 and 4.
                entries.emplace(key, Decode(encoded));
            } catch (const DamagedStore&) {
                // A value of no known kind is as lost as one that fails its checksum.
            }
        }
    }
    return entries;
}

// `before` must be what the file holds, since only differences are written. From {a: 1, b: 2} to
// {a: 1, c: 3}, it erases `b`, puts `c` and leaves `a` alone.
void StoreFile::Write(const KeyValueStore::Entries& before, const KeyValueStore::Entries& after) {
    try {
        Execute("BEGIN");
        for (const auto& [key, value] : before) {
            if (!after.contains(key)) Erase(key);
        }
        for (const auto& [key, value] : after) {
            const auto old = before.find(key);
            // Variants of different kinds are unequal, so a change from int 1 to float 1 is
            // written too.
            if (old == before.end() || old->second != value) Put(key, value);
        }
        Execute("COMMIT");
    } catch (...) {
        // Not through Execute, whose throw would replace the error being passed on. ROLLBACK
        // itself fails if BEGIN did or if SQLite has already rolled back, and that changes
        // nothing.
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void StoreFile::Consolidate() {
    Execute("PRAGMA wal_checkpoint(TRUNCATE)");
    // Lifts the ban on writing at close that the constructor set, but not if the checkpoint above
    // threw.
    sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void StoreFile::Put(const std::string& key, const Value& value) {
    // Both strings need names: Bind passes SQLite their bytes without a copy, and they must last
    // until NextRow has run the statement.
    const std::string encoded = Encode(value);
    const std::string checksum = Checksum(key, encoded);
    const Statement put = Prepare("INSERT OR REPLACE INTO entries VALUES (?, ?, ?)");
    Check(Bind(put.get(), 1, key));
    Check(Bind(put.get(), 2, encoded));
    Check(Bind(put.get(), 3, checksum));
    NextRow(put);
}

// A key that is not in the table deletes no row and is no error.
void StoreFile::Erase(const std::string& key) {
    const Statement erase = Prepare("DELETE FROM entries WHERE key = ?");
    Check(Bind(erase.get(), 1, key));
    NextRow(erase);
}

StoreFile::Statement StoreFile::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

bool StoreFile::NextRow(const Statement& statement) {
    const int result = sqlite3_step(statement.get());
    // ROW and DONE are not SQLITE_OK, so Check would take either for a failure.
    if (result != SQLITE_ROW && result != SQLITE_DONE) Check(result);
    return result == SQLITE_ROW;
}

void StoreFile::Execute(const char* sql) { Check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr)); }

void StoreFile::Check(int result) {
    if (result == SQLITE_OK) return;
    // Copied at once, because later calls on the connection may overwrite SQLite's message.
    const std::string reason = sqlite3_errmsg(database_.get());
    // Our statements are fixed, so a plain error means that the file's table is not the one we made.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) throw DamagedStore(reason);
    // The low byte of an extended result is its primary code: 1544, a read-only directory, becomes
    // 8, SQLITE_READONLY.
    const Trouble trouble = TroubleOfResult(result & 0xff, sqlite3_system_errno(database_.get()));
    const char* hint = trouble == Trouble::Held ? "another program holds it" : "is the disk full or read-only?";
    // `::` is needed because the member Format hides the free function.
    throw RefusedWrite(::Format("cannot use {} ({}): {}", path_.string(), hint, reason), trouble);
}
