#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "engine/base/signal.h"
#include "platform/preference_file.h"
#include "platform/prefs.h"

namespace qm {

// The store behind `Prefs::`: values in memory, mirrored to prefs.db one transaction at a time.
// A clean start takes a backup; a damaged file is moved aside and a copy of the backup takes its place, and
// so is a missing or empty file, or one that holds no game that has run while the backup does.
//
// A frame's commit goes to the file's write-ahead log, which the system holds for it; no frame syncs the
// disk. Folding the log into the file, which syncs it, is left to a thread of the store's own, once the log
// is long.
class PreferenceStore {
public:
    // An empty folder keeps everything in memory. Raises when the disk will not let a file be read: playing
    // on would mean saving a new game over the old one. `progressKey` is the key that every game which has
    // run holds and a new one lacks; without one, any value counts.
    explicit PreferenceStore(const std::filesystem::path& folder, std::string_view progressKey = {});
    // Tries once more to commit what is pending.
    ~PreferenceStore();

    const PrefValues& values() const { return current; }
    // Null when absent.
    const PrefValue* Find(std::string_view key) const;
    void Set(std::string_view key, PrefValue value);
    void Delete(std::string_view key);
    void DeleteAll();
    int wipeCount() const { return wipes; }
    using Recovery = Prefs::Recovery;
    Recovery recovery() const { return recovered; }

    // Commits the frame's writes. After a refusal it keeps them, and tries again about once a second; while
    // another connection writes, it tries again in the next frame.
    void CommitFrame();
    // Waits until the log has been folded into the file as far as it was asked to be.
    void Settle();

    Signal<> wiped;
    Signal<> writeRefused;

private:
    bool HoldsProgress(const PrefValues& values) const;
    void Load();
    // Puts a restored copy left by a killed start in place, and answers whether it did.
    bool TakeUpRestored();
    void UseLive(PrefValues saved, bool restored);
    void RestoreBackup(std::optional<PrefValues> backup);
    void FinishRestore();
    void PutRestoredInPlace() const;
    void TakeBackup() const;
    enum class Outcome { Committed, Busy, Refused };
    Outcome TryCommit();

    // Folds the log into the file on a thread of its own when asked to.
    class Checkpoints {
    public:
        explicit Checkpoints(std::filesystem::path file);
        ~Checkpoints();
        void Ask();
        void Settle();

    private:
        void Run();

        std::filesystem::path path;
        std::mutex mutex;
        std::condition_variable changed;
        bool asked = false, busy = false, stopping = false;
        std::thread thread;
    };

    std::string progressKey;
    std::filesystem::path livePath;
    std::filesystem::path backupPath;
    std::filesystem::path restoredPath;
    std::optional<PreferenceFile> file;
    PrefValues current;
    PrefChanges pending;
    int wipes = 0;
    int framesUntilRetry = 0;
    int busyFrames = 0;
    bool refusalReported = false;
    // The backup's values wait to be written in the damaged file's place.
    bool restorePending = false;
    Recovery recovered = Recovery::None;
    // Last, so that it stops before the live file closes.
    std::optional<Checkpoints> checkpoints;
};

}  // namespace qm
