#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/base/error.h"

struct sqlite3;

namespace qm {

using PrefValue = std::variant<int, float, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;

// What one transaction changes: first the wipe, then each key, where no value means deletion.
struct PrefChanges {
    bool wipe = false;
    std::map<std::string, std::optional<PrefValue>> keys = {};

    bool empty() const { return !wipe && keys.empty(); }
    // The changes that leave a file holding exactly `values`.
    static PrefChanges ReplaceAll(const PrefValues& values);
};

// An open SQLite file with the table prefs(key, value). Every failure raises an Error.
class PreferenceFile {
public:
    // The file's contents are at fault, rather than the disk under it.
    struct Damaged : Error {
        using Error::Error;
    };
    // Another connection holds the write lock: nothing was written, and a later try may get it.
    struct Busy : Error {
        using Error::Error;
    };
    enum class Mode {
        Live,      // Written through a write-ahead log, which it never folds into the file: see Checkpoint.
        Snapshot,  // Written as one self-contained file.
        Existing,  // For reading, together with its log.
        Frozen,    // For reading without its log, which needs no writable disk.
    };

    PreferenceFile(const std::filesystem::path& path, Mode mode);

    // Checks the whole file on the way.
    PrefValues ReadAll();
    // True when no commit has ever reached the file, as when the first start was killed before its first frame
    // ended: SQLite makes the file on opening, while the table comes with the first commit.
    bool IsBlank();
    // All of the changes or, once this object is gone, none. A live file raises Busy at once, rather
    // than wait, while another connection writes.
    void Apply(const PrefChanges& changes);
    // The pages in the write-ahead log after the last commit of a live file.
    int logPages() const { return pagesInLog; }
    // Folds the write-ahead log into the file, which syncs both to the disk, and, once the log is all in the
    // file, starts it afresh with a write of its own, so that the sync of its new header falls here too
    // rather than in a live file's next commit. For a connection of its own beside the live one.
    void Checkpoint();

private:
    class Statement;

    void Execute(const char* sql);
    int Check(int result) const;

    std::string name;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
    int pagesInLog = 0;
};

}  // namespace qm
