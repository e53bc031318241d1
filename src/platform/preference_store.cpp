#include "platform/preference_store.h"

#include "engine/base/log.h"
#include "engine/base/time.h"

namespace qm {
namespace {

namespace fs = std::filesystem;
using Mode = PreferenceFile::Mode;

constexpr int kRetryFrames = Time::kFramesPerSecond;
// As long as the log grows before it is folded into the file, as SQLite's own checkpoints would let it.
constexpr int kCheckpointPages = 1000;

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
    return fs::path(path) += suffix;
}

// Empty when the file is damaged.
std::optional<PrefValues> ReadIntact(const fs::path& path, Mode mode = Mode::Existing) {
    try {
        return PreferenceFile(path, mode).ReadAll();
    } catch (const PreferenceFile::Damaged& damage) {
        Log::Error("{}", damage.what());
        return std::nullopt;
    } catch (const Error& error) {
        // A full or read-only disk cannot hold the log's index; without a log, the file alone is the truth.
        const fs::path log = WithSuffix(path, "-wal");
        if (mode == Mode::Frozen || (fs::exists(log) && !fs::is_empty(log))) {
            Fail("cannot read the saved game: {}", error.what());
        }
        return ReadIntact(path, Mode::Frozen);
    }
}

// A file that exists but that no commit has reached. A file that cannot be read is for ReadIntact to judge.
bool IsBlank(const fs::path& path) {
    if (!fs::exists(path)) return false;
    try {
        return PreferenceFile(path, Mode::Existing).IsBlank();
    } catch (const Error&) {
        return false;
    }
}

// Keeps a damaged file and its log, under a name that nothing has yet, for whoever may want to rescue them.
void MoveAside(const fs::path& path) {
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = WithSuffix(path, fmt::format(".damaged-{}", number));
    }
    for (const char* part : {"-wal", "-shm", ""}) {
        if (!fs::exists(WithSuffix(path, part))) continue;
        std::error_code error;
        fs::rename(WithSuffix(path, part), WithSuffix(aside, part), error);
        if (error) Fail("{} is damaged and cannot be moved aside: {}", path.string(), error.message());
    }
}

void Rename(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) Fail("cannot rename {}: {}", from.string(), error.message());
}

// Replaces a file with one that holds exactly `values`, or leaves it as it was.
void WriteWhole(const fs::path& path, const PrefValues& values) {
    const fs::path partial = WithSuffix(path, ".partial");
    std::error_code error;
    fs::remove(partial, error);
    PreferenceFile(partial, Mode::Snapshot).Apply(PrefChanges::ReplaceAll(values));
    Rename(partial, path);
}

}  // namespace

PreferenceStore::PreferenceStore(const fs::path& folder, std::string_view progressKey)
    : progressKey(progressKey) {
    if (folder.empty()) return;
    livePath = folder / "prefs.db";
    backupPath = folder / "prefs.backup.db";
    restoredPath = folder / "prefs.restored.db";
    Load();
    TryCommit();
    checkpoints.emplace(livePath);
}

PreferenceStore::~PreferenceStore() {
    checkpoints.reset();
    TryCommit();
}

bool PreferenceStore::HoldsProgress(const PrefValues& values) const {
    return progressKey.empty() ? !values.empty() : values.contains(progressKey);
}

void PreferenceStore::Load() {
    const bool restoring = TakeUpRestored();
    const bool backedUp = fs::exists(backupPath);
    if (!backedUp && IsBlank(livePath)) {
        // No earlier start has left anything: the first one was killed before its first frame ended.
        for (const char* part : {"-wal", "-shm", ""}) fs::remove(WithSuffix(livePath, part));
    }
    std::optional<PrefValues> saved;
    if (fs::exists(livePath)) {
        saved = ReadIntact(livePath);
    } else if (!backedUp) {
        pending.wipe = true;  // A first run: creates the file.
        return;
    }
    if (saved && (!backedUp || HoldsProgress(*saved))) return UseLive(std::move(*saved), restoring);

    // The file is damaged or gone, or holds no game that has run while there is a backup: a game that started
    // over here would be backed up over the only copy of the one that the player had.
    std::optional<PrefValues> backup = backedUp ? ReadIntact(backupPath) : std::nullopt;
    if (saved && !saved->empty() && !(backup && HoldsProgress(*backup))) {
        // A new game that has not yet run far enough to be marked, beside a backup that holds no more.
        if (!backup) MoveAside(backupPath);
        return UseLive(std::move(*saved), restoring);
    }
    RestoreBackup(std::move(backup));
}

bool PreferenceStore::TakeUpRestored() {
    if (!fs::exists(restoredPath)) return false;
    // A whole restored copy is left only by a start that was killed while it put the copy in place. One that
    // does not read whole replaces nothing: the backup that it was copied from is still there.
    if (!ReadIntact(restoredPath)) {
        std::error_code error;
        fs::remove(restoredPath, error);
        Log::Warning("{} is not a whole copy and is {}", restoredPath.string(),
                     error ? "left as it is: " + error.message() : "removed");
        return false;
    }
    PutRestoredInPlace();
    return true;
}

void PreferenceStore::UseLive(PrefValues saved, bool restored) {
    current = std::move(saved);
    if (restored) {
        recovered = current.empty() ? Recovery::Afresh : Recovery::FromBackup;
    } else if (!current.empty()) {
        TakeBackup();
    }
}

// `backup` is empty when the backup is damaged or missing.
void PreferenceStore::RestoreBackup(std::optional<PrefValues> backup) {
    recovered = Recovery::Afresh;
    if (backup && !backup->empty()) {
        current = std::move(*backup);
        recovered = Recovery::FromBackup;
    } else if (!backup && fs::exists(backupPath)) {
        MoveAside(backupPath);
    }
    restorePending = true;
}

// The restored copy is whole before the damaged file is moved aside, and the backup stays as it is, so that a
// start killed at any moment finds either the damaged file and the backup, or the restored copy.
void PreferenceStore::FinishRestore() {
    WriteWhole(restoredPath, current);
    PutRestoredInPlace();
    restorePending = false;
    pending = {};
}

void PreferenceStore::PutRestoredInPlace() const {
    MoveAside(livePath);
    Rename(restoredPath, livePath);
}

void PreferenceStore::TakeBackup() const {
    try {
        WriteWhole(backupPath, current);
    } catch (const Error& error) {
        Log::Warning("The previous backup stays: {}", error.what());
    }
}

const PrefValue* PreferenceStore::Find(std::string_view key) const {
    const auto found = current.find(key);
    return found == current.end() ? nullptr : &found->second;
}

void PreferenceStore::Set(std::string_view key, PrefValue value) {
    if (const PrefValue* held = Find(key); held != nullptr && *held == value) return;
    pending.keys[std::string(key)] = value;
    current[std::string(key)] = std::move(value);
}

void PreferenceStore::Delete(std::string_view key) {
    const std::string name(key);
    if (current.erase(name) > 0) pending.keys[name] = std::nullopt;
}

void PreferenceStore::DeleteAll() {
    current.clear();
    pending = {.wipe = true};
    ++wipes;
    wiped.EmitGuarded("dropping cached preferences");
}

void PreferenceStore::CommitFrame() {
    if (framesUntilRetry > 0 && --framesUntilRetry > 0) return;
    switch (TryCommit()) {
        case Outcome::Committed: busyFrames = 0; return;
        // Held for a second, the lock is somebody else's and is reported as a refusal.
        case Outcome::Busy:
            if (++busyFrames < kRetryFrames) return;
            Log::Error("Cannot save: {} stays locked", livePath.string());
            break;
        case Outcome::Refused: break;
    }
    busyFrames = 0;
    framesUntilRetry = kRetryFrames;
    // A refusal during start-up keeps until somebody is there to tell the player.
    if (refusalReported || !writeRefused.HasListeners()) return;
    refusalReported = true;
    writeRefused.Emit();
}

void PreferenceStore::Settle() {
    if (checkpoints) checkpoints->Settle();
}

PreferenceStore::Outcome PreferenceStore::TryCommit() {
    if (pending.empty() && !restorePending) return Outcome::Committed;
    try {
        if (restorePending) FinishRestore();
        if (!livePath.empty() && !pending.empty()) {
            if (!file) file.emplace(livePath, Mode::Live);
            file->Apply(pending);
            if (file->logPages() >= kCheckpointPages && checkpoints) checkpoints->Ask();
        }
        pending = {};
        return Outcome::Committed;
    } catch (const PreferenceFile::Busy&) {
        return Outcome::Busy;  // Nothing began, so the file stays open.
    } catch (const Error& error) {
        Log::Error("Cannot save: {}", error.what());
        file.reset();  // Rolls back, and lets the next try start afresh.
        return Outcome::Refused;
    }
}

PreferenceStore::Checkpoints::Checkpoints(fs::path file) : path(std::move(file)) {
    if (!path.empty()) thread = std::thread([this] { Run(); });
}

PreferenceStore::Checkpoints::~Checkpoints() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    if (thread.joinable()) thread.join();
}

void PreferenceStore::Checkpoints::Ask() {
    {
        const std::lock_guard lock(mutex);
        asked = true;
    }
    changed.notify_all();
}

void PreferenceStore::Checkpoints::Settle() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return (!asked && !busy) || thread.get_id() == std::thread::id(); });
}

void PreferenceStore::Checkpoints::Run() {
    std::optional<PreferenceFile> file;
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [&] { return asked || stopping; });
        if (stopping) return;
        asked = false;
        busy = true;
        lock.unlock();
        // What fails here stays in the log, which the next checkpoint folds in; the frames' commits, which
        // report their own failures, are not held up by it.
        try {
            if (!file) file.emplace(path, Mode::Existing);
            file->Checkpoint();
        } catch (const Error&) {
            file.reset();
        }
        lock.lock();
        busy = false;
        changed.notify_all();
    }
}

}  // namespace qm
