#include "engine/storage/DiskStore.h"

#include <algorithm>
#include <fstream>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/StoreLog.h"

namespace fs = std::filesystem;

namespace {

fs::path LogOf(const fs::path& database) { return database.string() + "-wal"; }

fs::path FreeAsideName(const fs::path& database) {
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside) || fs::exists(LogOf(aside)); ++number) {
        aside = database.string() + ".damaged-" + std::to_string(number);
    }
    return aside;
}

void SetAside(const fs::path& database) {
    const fs::path aside = FreeAsideName(database);
    if (fs::exists(database)) fs::rename(database, aside);
    if (fs::exists(LogOf(database))) fs::rename(LogOf(database), LogOf(aside));
}

// The files stay where they are, to be mended.
void CopyAside(const fs::path& database) {
    const fs::path aside = FreeAsideName(database);
    fs::copy_file(database, aside);
    fs::copy_file(LogOf(database), LogOf(aside));
}

std::string ReadHead(const fs::path& file, size_t size) {
    std::ifstream in(file, std::ios::binary);
    std::string head(size, '\0');
    in.read(head.data(), static_cast<std::streamsize>(size));
    head.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return head;
}

void WriteHeader(const fs::path& log, const std::string& header) {
    std::fstream file(log, std::ios::in | std::ios::out | std::ios::binary);
    file.write(header.data(), static_cast<std::streamsize>(header.size()));
    file.flush();
    if (!file) throw std::runtime_error("cannot write " + log.string());
}

// A file for `path`, complete under a name of its own.
fs::path WriteDraft(const fs::path& path, const KeyValueStore::Entries& entries) {
    const fs::path draft = path.string() + ".part";
    for (const char* suffix : {"", "-wal", "-journal"}) fs::remove(draft.string() + suffix);
    StoreFile file(draft);
    file.Format();
    file.Write({}, entries);
    file.Consolidate();
    return draft;
}

// The file appears under its name only once it is complete.
void CreateStoreFile(const fs::path& path, const KeyValueStore::Entries& entries) {
    fs::rename(WriteDraft(path, entries), path);
}

// The player reads this where the game would have started, so it says what to do in the player's words.
std::string RefusalText(const fs::path& folder, KeyValueStore::WriteTrouble trouble) {
    using enum KeyValueStore::WriteTrouble;
    if (trouble == DiskFull) return Format("磁盘空间不足，无法在 {} 中存档", folder.string());
    if (trouble == ReadOnly) return Format("存档文件夹 {} 不能写入", folder.string());
    if (trouble == Held) return Format("另一个程序正在使用 {} 中的存档，请关闭它后再启动游戏", folder.string());
    return Format("无法在 {} 中存档", folder.string());
}

}  // namespace

DiskStore::DiskStore(const fs::path& folder)
    : lock_(folder), path_(folder / "store.db"), sparePath_(folder / "store.spare.db") {
    try {
        OpenOrRestore();
    } catch (const std::exception& error) {
        Log::Problem(Format("The store cannot be opened: {}", error.what()));
        throw std::runtime_error(RefusalText(folder, TroubleOf(error)));
    }
    older_ = ReadSpare();
    UpdateSpare(Flushed());
    writer_.emplace(*file_, Flushed());
}

DiskStore::~DiskStore() {
    UpdateSpare(writer_->Stop());
    try {
        file_->Consolidate();
    } catch (const std::exception&) {
        // The log stays beside the file and is read on the next opening.
    }
}

bool DiskStore::Persist(const Entries& entries) {
    writer_->Hand(entries);
    return !writer_->Health().isFailing;
}

bool DiskStore::Settle() { return writer_->Settle(); }

KeyValueStore::WriteHealth DiskStore::Health() const { return writer_->Health(); }

void DiskStore::OpenOrRestore() {
    if (!fs::exists(path_)) SetRecovery(RestoreSpare({}));
    MendLog();
    try {
        Open();
    } catch (const DamagedStore& damage) {
        Log::Warning(
            Format("{} is damaged ({}); setting it aside and using the last good copy", path_.string(), damage.what()));
        Entries salvaged = file_ ? file_->Salvage() : Entries{};
        file_.reset();
        const Recovery recovery = RestoreSpare(std::move(salvaged));
        SetRecovery(recovery == Recovery::None ? Recovery::Lost : recovery);
        Open();
    }
}

void DiskStore::MendLog() {
    const fs::path log = LogOf(path_);
    std::error_code error;
    const uintmax_t length = fs::file_size(log, error);
    // On most starts the header is sound, and all of the log that needs reading.
    if (error || length <= StoreLog::kHeaderSize || StoreLog::IsHeaderSound(ReadHead(log, StoreLog::kHeaderSize))) {
        return;
    }
    const std::optional<std::string> bytes = ReadFile(log);
    if (!bytes || !StoreLog::HidesFrames(*bytes)) return;
    const std::optional<std::string> header = StoreLog::MendedHeader(*bytes);
    try {
        CopyAside(path_);
        if (header) WriteHeader(log, *header);
    } catch (const std::exception& error) {
        Log::Warning(
            Format("The damaged log of {} could not be kept aside or mended: {}", path_.string(), error.what()));
        SetRecovery(Recovery::Remains);
        return;
    }
    if (header) {
        Log::Warning(Format("The header of {} had one byte wrong and is mended", log.string()));
    } else {
        // What the file held at its last consolidation is all that is left of what the log held.
        Log::Warning(Format("The header of {} is damaged; the writes that it held are lost", log.string()));
        SetRecovery(Recovery::Remains);
    }
}

void DiskStore::Open() {
    try {
        Adopt(file_.emplace(path_).ReadAll());
    } catch (const RefusedWrite& refusal) {
        if (refusal.trouble != WriteTrouble::ReadOnly) throw;
        // A folder that cannot be written still holds the player's save: play from it, and let the flushes fail.
        Log::Warning(Format("{} cannot be written; reading it as it is", path_.string()));
        file_.reset();
        Adopt(file_.emplace(path_, StoreFile::Access::ReadOnly).ReadAll());
    }
}

KeyValueStore::Recovery DiskStore::RestoreSpare(Entries salvaged) {
    std::optional<Entries> entries;
    bool isSpareDamaged = false;
    if (fs::exists(sparePath_)) {
        std::optional<StoreFile> spare;
        try {
            entries = spare.emplace(sparePath_).ReadAll();
        } catch (const DamagedStore& damage) {
            Log::Warning(Format("{} is damaged ({}); setting it aside", sparePath_.string(), damage.what()));
            isSpareDamaged = true;
            // One flipped byte spoils a whole file, yet mostly a single value in it.
            if (spare) salvaged.merge(spare->Salvage());
        }
    }
    Recovery recovery = entries ? Recovery::Spare : Recovery::None;
    if (!entries && !salvaged.empty()) {
        Log::Warning(Format("No whole copy is left; starting from the {} values that the damaged ones still hold",
                            salvaged.size()));
        recovery = Recovery::Remains;
    } else if (!entries && isSpareDamaged) {
        recovery = Recovery::Lost;
    }
    if (!entries) entries = std::move(salvaged);
    // Nothing is moved before the new file is complete, so a full disk leaves all that there was to restore from.
    const fs::path draft = WriteDraft(path_, *entries);
    SetAside(path_);
    fs::rename(draft, path_);
    if (isSpareDamaged) SetAside(sparePath_);
    return recovery;
}

KeyValueStore::Entries DiskStore::ReadSpare() const {
    try {
        // Read only, the spare gains no log beside it that could later be replayed into its renewal.
        if (fs::exists(sparePath_)) return StoreFile(sparePath_, StoreFile::Access::ReadOnly).ReadAll();
    } catch (const std::exception& error) {
        Log::Warning(Format("The store's spare copy cannot be read: {}", error.what()));
    }
    return {};
}

void DiskStore::UpdateSpare(const Entries& stored) {
    try {
        CreateStoreFile(sparePath_, stored);
    } catch (const std::exception& error) {
        Log::Warning(Format("The store's spare copy was not renewed: {}", error.what()));
    }
}
