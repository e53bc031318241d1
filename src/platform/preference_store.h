#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/base/signal.h"
#include "platform/preference_file.h"
#include "platform/prefs.h"

namespace qm {

// The store behind `Prefs::`: values in memory, mirrored to prefs.db one transaction at a time.
// A clean start takes a backup; a damaged file is moved aside and a copy of the backup takes its place.
class PreferenceStore {
public:
    // An empty folder keeps everything in memory. Raises when the disk will not let a file be read: playing
    // on would mean saving a new game over the old one.
    explicit PreferenceStore(const std::filesystem::path& folder);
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

    // Commits the frame's writes. After a refusal it keeps them, and tries again about once a second.
    void CommitFrame();

    Signal<> wiped;
    Signal<> writeRefused;

private:
    void Load();
    void RestoreBackup();
    void FinishRestore();
    void PutRestoredInPlace() const;
    void TakeBackup() const;
    bool TryCommit();

    std::filesystem::path livePath;
    std::filesystem::path backupPath;
    std::filesystem::path restoredPath;
    std::optional<PreferenceFile> file;
    PrefValues current;
    PrefChanges pending;
    int wipes = 0;
    int framesUntilRetry = 0;
    bool refusalReported = false;
    // The backup's values wait to be written in the damaged file's place.
    bool restorePending = false;
    Recovery recovered = Recovery::None;
};

}  // namespace qm
