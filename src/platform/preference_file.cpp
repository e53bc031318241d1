#include "platform/preference_file.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>

#include "platform/url.h"

namespace qm {
namespace {

// How long a commit waits for an outside tool that is looking at the file.
constexpr int kBusyMilliseconds = 50;

}  // namespace

PrefChanges PrefChanges::ReplaceAll(const PrefValues& values) {
    return {.wipe = true, .keys = {values.begin(), values.end()}};
}

// One prepared statement. What is bound to it must outlive the next Step.
class PreferenceFile::Statement {
public:
    Statement(const PreferenceFile& file, const char* sql) : file(file) {
        file.Check(sqlite3_prepare_v2(file.database.get(), sql, -1, &handle, nullptr));
    }
    ~Statement() { sqlite3_finalize(handle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int place, int value) { file.Check(sqlite3_bind_int(handle, place, value)); }
    void Bind(int place, float value) { file.Check(sqlite3_bind_double(handle, place, value)); }
    void Bind(int place, const std::string& text) {
        file.Check(sqlite3_bind_text64(handle, place, text.data(), text.size(), nullptr, SQLITE_UTF8));
    }

    // True while there are rows; after that the statement is ready to run again.
    bool Step() {
        if (file.Check(sqlite3_step(handle)) == SQLITE_ROW) return true;
        sqlite3_reset(handle);
        return false;
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle, column));
        return text == nullptr ? std::string() : std::string(text, sqlite3_column_bytes(handle, column));
    }
    std::optional<PrefValue> Value(int column) const {
        switch (sqlite3_column_type(handle, column)) {
            case SQLITE_NULL: return std::nullopt;
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(handle, column));
            case SQLITE_INTEGER:
                return static_cast<int>(
                    std::clamp<sqlite3_int64>(sqlite3_column_int64(handle, column), INT_MIN, INT_MAX));
            default: return Text(column);
        }
    }

private:
    const PreferenceFile& file;
    sqlite3_stmt* handle = nullptr;
};

PreferenceFile::PreferenceFile(const std::filesystem::path& path, Mode mode)
    : name(path.string()), database(nullptr, sqlite3_close) {
    const bool creates = mode == Mode::Live || mode == Mode::Snapshot;
    const std::string address = "file:" + Url::Escape(name) + (mode == Mode::Frozen ? "?immutable=1" : "");
    const int flags = SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | (creates ? SQLITE_OPEN_CREATE : 0);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(address.c_str(), &opened, flags, nullptr);
    database.reset(opened);
    Check(result);
    // A live file is written in the frame, which must not wait: it tries again in the next one.
    sqlite3_busy_timeout(opened, mode == Mode::Live ? 0 : kBusyMilliseconds);
    // Closing would fold the log into the file and delete it, even when the file is damaged.
    if (!creates) sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (mode == Mode::Live) {
        Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
        // In place of the checkpoint that a commit would run once the log is long, which syncs the disk.
        sqlite3_wal_hook(
            opened,
            [](void* file, sqlite3*, const char*, int pages) {
                static_cast<PreferenceFile*>(file)->pagesInLog = pages;
                return SQLITE_OK;
            },
            this);
    }
}

PrefValues PreferenceFile::ReadAll() {
    Statement check(*this, "PRAGMA integrity_check(1)");
    if (!check.Step() || check.Text(0) != "ok") throw Damaged(name + " fails its integrity check");

    PrefValues values;
    Statement rows(*this, "SELECT key, value FROM prefs");
    while (rows.Step()) {
        if (std::optional<PrefValue> value = rows.Value(1)) values[rows.Text(0)] = std::move(*value);
    }
    return values;
}

bool PreferenceFile::IsBlank() {
    Statement schema(*this, "SELECT count(*) FROM sqlite_master");
    return schema.Step() && schema.Value(0) == PrefValue(0);
}

void PreferenceFile::Apply(const PrefChanges& changes) {
    if (const int began = sqlite3_exec(database.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        began == SQLITE_BUSY) {
        throw Busy(name + " is being written by another connection");
    } else {
        Check(began);
    }
    // The table comes with the first commit, so a file that has it never holds half of a restored backup.
    Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    if (changes.wipe) Execute("DELETE FROM prefs");
    Statement put(*this, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
    Statement erase(*this, "DELETE FROM prefs WHERE key = ?");
    for (const auto& [key, value] : changes.keys) {
        Statement& statement = value ? put : erase;
        statement.Bind(1, key);
        if (value) std::visit([&](const auto& held) { statement.Bind(2, held); }, *value);
        statement.Step();
    }
    Execute("COMMIT");
}

void PreferenceFile::Checkpoint() {
    // A connection finds the log when it first reads; and its own write below must not fold the log in, so
    // that the log is started afresh here rather than by the live file.
    IsBlank();
    sqlite3_wal_autocheckpoint(database.get(), 0);
    int logged = 0, folded = 0;
    Check(sqlite3_wal_checkpoint_v2(database.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &folded));
    if (logged == 0 || folded < logged) return;
    // The next write goes to the start of the log under a new header, which it syncs. Rewriting the file's
    // version number, which nothing reads, is that write; it changes no value.
    Execute("BEGIN IMMEDIATE; PRAGMA user_version = 0; COMMIT");
}

void PreferenceFile::Execute(const char* sql) {
    Check(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr));
}

int PreferenceFile::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    const std::string message = name + ": " + sqlite3_errmsg(database.get());
    // The statements are fixed, so a plain SQL error means that the table is missing or mangled.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) throw Damaged(message);
    throw Error(message);
}

}  // namespace qm
