/*
 * Drives the preferences through whole runs of the platform and compares what the game is told
 * with what a second reader finds in the files. Many tests write values, end the run, damage or
 * lock the files as a crash, a full disk or another program would, then begin again and check the
 * values, StartRecovery and the files set aside. Writes wait for the end of a frame and a start
 * takes the backup, so the order of SetInt, RunFrames, Restart and EndRun decides which file holds
 * which value. The closing tests cover data files and stored secrets.
 */
#include <sqlite3.h>
#include <sys/resource.h>

#include <climits>
#include <csignal>
#include <fstream>
#include <mutex>
#include <thread>

#include "platform/credential_store.h"
#include "platform/credentials.h"
#include "platform/data_files.h"
#include "platform/data_folder.h"
#include "platform/keyring.h"
#include "platform/preference_file.h"
#include "platform/preference_store.h"
#include "support/platform_test.h"

namespace qm {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

// While this lives, every write to a file fails.
class FullDisk {
public:
    // A write beyond the size limit raises SIGXFSZ, which by default ends the process. It is
    // ignored before the limit drops, so that the write returns an error instead.
    FullDisk() : handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit goes to zero. The hard one keeps its value, because a process
        // without privileges could not raise it again and the destructor could not undo this.
        const rlimit none{0, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        // The limit is raised before the signal gets its old handler back; the other way round, a
        // write in between could end the process.
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, handler);
    }

private:
    void (*handler)(int);
    rlimit usual{};
};

// While this lives, files that SQLite opens go through a layer that notes which threads sync them to the
// disk.
class SyncWatch {
public:
    // The layer starts as a copy of the system's default one, so that whatever is not replaced
    // below, such as deleting files or telling the time, still works as usual.
    SyncWatch() : system(sqlite3_vfs_find(nullptr)), layer(*system) {
        layer.zName = "sync watch";
        // SQLite allocates this many bytes for each file that it opens: room for the wrapper, with
        // the system's own file state right behind it.
        layer.szOsFile = static_cast<int>(sizeof(Watched)) + system->szOsFile;
        layer.xOpen = Open;
        current = this;
        // The 1 makes this the default layer, so connections that name no layer go through it.
        // Files that were opened earlier are not watched.
        sqlite3_vfs_register(&layer, 1);
    }
    ~SyncWatch() {
        sqlite3_vfs_unregister(&layer);
        current = nullptr;
    }

    // The syncs since the last call, on this thread and on others.
    std::pair<int, int> Take() {
        // Syncs may be noted on another thread at this moment, so counting and clearing happen
        // under one lock and no sync is lost or counted twice.
        const std::lock_guard lock(mutex);
        const auto here = std::count(syncs.begin(), syncs.end(), std::this_thread::get_id());
        const auto all = static_cast<std::ptrdiff_t>(syncs.size());
        syncs.clear();
        return {static_cast<int>(here), static_cast<int>(all - here)};
    }

private:
    // The front part of the block that SQLite allocates. The sqlite3_file must stay the first
    // member, because SQLite holds a pointer to it that Of casts back to the whole.
    struct Watched {
        sqlite3_file file;
        SyncWatch* watch;
        // The system's file begins where this struct ends, which is the extra room asked for in
        // szOsFile.
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
        static Watched& Of(sqlite3_file* file) { return *reinterpret_cast<Watched*>(file); }
    };

    // The system's layer finds its own state through the layer that it is called as, which is a copy of it.
    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        auto& watched = Watched::Of(file);
        watched.watch = current;
        const int result = current->system->xOpen(vfs, name, watched.real(), flags, outFlags);
        // SQLite closes a file whose methods are set even if opening it failed. Copying the null
        // of a failed open keeps it from closing what the system never opened.
        watched.file.pMethods = watched.real()->pMethods ? &Methods() : nullptr;
        return result;
    }

    // One table serves all the files, as each call finds its own file through the pointer it is
    // given. Except for xSync, the calls only pass their arguments on to the system's file.
    static const sqlite3_io_methods& Methods() {
        static const sqlite3_io_methods methods = [] {
            sqlite3_io_methods m{};
            // Version 2 brings the shared memory calls, which a write-ahead log shared between
            // connections needs, and version 3 brings xFetch and xUnfetch. With a lower number
            // SQLite would not use them.
            m.iVersion = 3;
            m.xClose = [](sqlite3_file* f) { return Base(f)->xClose(Real(f)); };
            m.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
                return Base(f)->xRead(Real(f), b, n, o);
            };
            m.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
                return Base(f)->xWrite(Real(f), b, n, o);
            };
            m.xTruncate = [](sqlite3_file* f, sqlite3_int64 n) { return Base(f)->xTruncate(Real(f), n); };
            // The thread is noted first and the lock released before the real sync, so a slow disk
            // on one thread does not hold up Take or a sync on another.
            m.xSync = [](sqlite3_file* f, int flags) {
                {
                    SyncWatch& watch = *Watched::Of(f).watch;
                    const std::lock_guard lock(watch.mutex);
                    watch.syncs.push_back(std::this_thread::get_id());
                }
                return Base(f)->xSync(Real(f), flags);
            };
            m.xFileSize = [](sqlite3_file* f, sqlite3_int64* n) { return Base(f)->xFileSize(Real(f), n); };
            m.xLock = [](sqlite3_file* f, int l) { return Base(f)->xLock(Real(f), l); };
            m.xUnlock = [](sqlite3_file* f, int l) { return Base(f)->xUnlock(Real(f), l); };
            m.xCheckReservedLock = [](sqlite3_file* f, int* r) {
                return Base(f)->xCheckReservedLock(Real(f), r);
            };
            m.xFileControl = [](sqlite3_file* f, int op, void* a) {
                return Base(f)->xFileControl(Real(f), op, a);
            };
            m.xSectorSize = [](sqlite3_file* f) { return Base(f)->xSectorSize(Real(f)); };
            m.xDeviceCharacteristics = [](sqlite3_file* f) {
                return Base(f)->xDeviceCharacteristics(Real(f));
            };
            m.xShmMap = [](sqlite3_file* f, int p, int s, int e, void volatile** m) {
                return Base(f)->xShmMap(Real(f), p, s, e, m);
            };
            m.xShmLock = [](sqlite3_file* f, int o, int n, int l) {
                return Base(f)->xShmLock(Real(f), o, n, l);
            };
            m.xShmBarrier = [](sqlite3_file* f) { Base(f)->xShmBarrier(Real(f)); };
            m.xShmUnmap = [](sqlite3_file* f, int d) { return Base(f)->xShmUnmap(Real(f), d); };
            m.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
                return Base(f)->xFetch(Real(f), o, n, p);
            };
            m.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) {
                return Base(f)->xUnfetch(Real(f), o, p);
            };
            return m;
        }();
        return methods;
    }
    static sqlite3_file* Real(sqlite3_file* file) { return Watched::Of(file).real(); }
    static const sqlite3_io_methods* Base(sqlite3_file* file) { return Real(file)->pMethods; }

    // SQLite calls Open as a plain function, with no object, so the watch is found through this
    // pointer. Hence only one SyncWatch may live at a time.
    static inline SyncWatch* current = nullptr;
    sqlite3_vfs* system;
    sqlite3_vfs layer;
    std::mutex mutex;
    std::vector<std::thread::id> syncs;
};

class PrefsTest : public PlatformTest {
protected:
    PrefsTest() { UseDataFolder(); }

    fs::path File(std::string_view name = "prefs.db") const { return options.dataDir / name; }
    // Opens the file anew for each call, so it sees what has been committed and not what the
    // running game still holds in memory.
    PrefValues OnDisk() const { return PreferenceFile(File(), PreferenceFile::Mode::Existing).ReadAll(); }
};

TEST_F(PrefsTest, EachKindSurvivesARestartAndReadsOnlyAsItself) {
    // The length is given because the zero byte would otherwise end the text after three
    // characters. The rest would trip up a store that read it as a number, pasted it into SQL or
    // insisted on valid UTF-8.
    const std::string awkward("007\0'; --\xff", 10);
    Prefs::SetInt("int", INT_MIN);
    // A whole number is the awkward case for a float: stored carelessly, 2.0 comes back as the
    // integer 2, and the GetInt below would return it instead of its default of -1.
    Prefs::SetFloat("whole float", 2);
    Prefs::SetFloat("float", 0.1f);
    Prefs::SetString("text", awkward);
    Prefs::SetString("digits", "12");
    Prefs::SetString("empty", "");
    Prefs::SetInt("deleted", 1);
    // Commits the key first, so that the deletion has to remove a stored row and not just cancel a
    // write that is still waiting.
    RunFrames();
    Prefs::Delete("deleted");
    Restart();

    EXPECT_EQ(Prefs::GetInt("int"), INT_MIN);
    EXPECT_EQ(Prefs::GetFloat("whole float"), 2);
    EXPECT_EQ(Prefs::GetFloat("float"), 0.1f);
    EXPECT_EQ(Prefs::GetString("text"), awkward);
    EXPECT_EQ(Prefs::GetString("empty", "absent"), "");
    EXPECT_FALSE(Prefs::Has("deleted"));
    EXPECT_EQ(Prefs::GetInt("digits", -1), -1);
    EXPECT_EQ(Prefs::GetInt("whole float", -1), -1);
    EXPECT_EQ(Prefs::GetString("int", "other"), "other");
}

TEST_F(PrefsTest, AFramesWritesAndItsWipeReachTheDiskTogether) {
    Prefs::SetInt("old", 1);
    Credentials::Set("token", "secret");
    RunFrames();
    // The listener runs as part of the wipe. Its -1 shows that "old" is already gone when it is
    // told, and the presence of "heard" on the disk shows that what it writes outlives the wipe.
    Prefs::Wiped().Connect(WholeRun(), [] { Prefs::SetInt("heard", Prefs::GetInt("old", -1)); });

    Prefs::SetInt("before the wipe", 1);
    Prefs::DeleteAll();
    Prefs::SetInt("gold", 5);
    // Until the frame ends the file still shows the previous frame, with neither the wipe nor the
    // writes around it.
    EXPECT_EQ(OnDisk(), (PrefValues{{"old", 1}}));
    RunFrames();
    EXPECT_EQ(OnDisk(), (PrefValues{{"gold", 5}, {"heard", -1}}));
    EXPECT_EQ(Credentials::Get("token"), "");
}

TEST_F(PrefsTest, ADamagedFileIsKeptAsideAndTheBackupTakesItsPlace) {
    // Garbage from the first byte, an empty file, one cut in half, and one whose start is intact
    // but which has 64 bad bytes further in.
    const std::function<void()> damages[] = {
        [&] { std::ofstream(File()) << std::string(5000, 'x'); },
        [&] { fs::resize_file(File(), 0); },
        [&] { fs::resize_file(File(), fs::file_size(File()) / 2); },
        [&] { std::fstream(File()).seekp(4096) << std::string(64, '\xff'); },
    };
    int round = 0;
    for (const auto& damage : damages) {
        SCOPED_TRACE(++round);
        Prefs::SetInt("gold", round);
        // The restart backs up the store as it is now. In round 2 the backup thus holds 2, the
        // store goes on to hold -1, and reading 2 afterwards proves that the value came from the
        // backup.
        Restart();
        Prefs::SetInt("gold", -1);
        // The run has to end before the damage is done, or the open store could still write to the
        // file.
        EndRun();
        damage();
        const auto damagedSize = fs::file_size(File());
        BeginRun();

        EXPECT_EQ(Prefs::GetInt("gold"), round);
        EXPECT_EQ(Prefs::StartRecovery(), Prefs::Recovery::FromBackup);
        EXPECT_EQ(OnDisk(), (PrefValues{{"gold", round}}));
        // The number rises with each round, so an earlier damaged file is never overwritten, and
        // the equal size shows that the file was kept as it was found.
        EXPECT_EQ(fs::file_size(File(fmt::format("prefs.db.damaged-{}", round))), damagedSize);
    }
}

TEST_F(PrefsTest, WithTheBackupDamagedTooTheGameStartsAfreshAndKeepsBoth) {
    EndRun();
    for (const char* name : {"prefs.db", "prefs.backup.db"})
        std::ofstream(File(name)) << std::string(5000, 'x');
    BeginRun();
    // With nothing to restore, the new store must still be a readable file with its table, since
    // ReadAll is called on it here.
    EXPECT_THAT(OnDisk(), testing::IsEmpty());
    EXPECT_EQ(Prefs::StartRecovery(), Prefs::Recovery::Afresh);
    EXPECT_TRUE(fs::exists(File("prefs.db.damaged-1")));
    EXPECT_TRUE(fs::exists(File("prefs.backup.db.damaged-1")));
}

// Runs SQL on a store file as an outside tool would.
void Tamper(const fs::path& file, const char* sql) {
    sqlite3* outside = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &outside), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(outside, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(outside);
    sqlite3_close(outside);
}

// A game that has run holds the mark, so a store without it, beside a backup with it, has lost the player's
// game however it came to: the backup is put back, the player told, and the next start backs up that game.
TEST_F(PrefsTest, AStoreThatLostItsGameBesideABackupOfOneIsRestoredFromIt) {
    options.progressKey = "started";
    // The option is read by a platform as it starts, so the running one has to be replaced before
    // the mark counts.
    Restart();
    const std::pair<const char*, std::function<void()>> losses[] = {
        {"deleted", [&] { fs::remove(File()); }},
        {"emptied", [&] { Tamper(File(), "DELETE FROM prefs"); }},
        {"its table dropped", [&] { Tamper(File(), "DROP TABLE prefs"); }},
        {"its mark deleted", [&] { Tamper(File(), "DELETE FROM prefs WHERE key = 'started'"); }},
        {"wiped by a new game",
         [&] {
             // This loss is a whole run of its own: its start still finds the marked game, and the
             // wipe then leaves a healthy file with gold in it but no mark.
             BeginRun();
             Prefs::DeleteAll();
             Prefs::SetInt("gold", 2500);
             RunFrames();
             EndRun();
         }},
    };
    int round = 0;
    for (const auto& [loss, lose] : losses) {
        SCOPED_TRACE(loss);
        const PrefValues game{{"started", 1}, {"gold", ++round}};
        // Clears what the previous round restored, so that the store holds exactly this round's
        // mark and gold before the restart backs it up.
        Prefs::DeleteAll();
        for (const auto& [key, value] : game) Prefs::SetInt(key, std::get<int>(value));
        Restart();
        Prefs::SetInt("gold", -1);
        EndRun();
        lose();
        // Read after the loss and not compared with the round's own values, because the last loss
        // includes a start, which takes a newer backup with gold at -1.
        const PrefValues backup =
            PreferenceFile(File("prefs.backup.db"), PreferenceFile::Mode::Existing).ReadAll();
        BeginRun();

        EXPECT_EQ(Prefs::StartRecovery(), Prefs::Recovery::FromBackup);
        EXPECT_EQ(OnDisk(), backup);
        EXPECT_TRUE(Prefs::Has("started"));
        // The recovery is reported once. The second start finds the mark in place, reports
        // nothing, and backs up the restored game, so the backup reads the same as before.
        Restart();
        EXPECT_EQ(Prefs::StartRecovery(), Prefs::Recovery::None);
        EXPECT_EQ(PreferenceFile(File("prefs.backup.db"), PreferenceFile::Mode::Existing).ReadAll(), backup);
    }
}

// Nor is a new game that has not yet earned the mark anything but itself, nor a first run anything but new.
TEST_F(PrefsTest, AGameWithoutTheMarkBesideABackupWithoutItIsPlayedOn) {
    options.progressKey = "started";
    EndRun();
    // Removes the folder itself, so that this start meets neither a store nor a backup, as on a
    // new machine.
    fs::remove_all(options.dataDir);
    BeginRun();
    EXPECT_EQ(Prefs::StartRecovery(), Prefs::Recovery::None);
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE(run);
        Prefs::SetInt("gold", run);
        Restart();
        EXPECT_EQ(Prefs::StartRecovery(), Prefs::Recovery::None);
        // From the second pass on, the backup from the last start is one game behind the store.
        // With no mark in either, the newer store must win.
        EXPECT_EQ(OnDisk(), (PrefValues{{"gold", run}}));
    }
    EXPECT_FALSE(fs::exists(File("prefs.db.damaged-1")));

    // A damaged backup may be all that is left of a game that had run: it is kept aside, not written over.
    EndRun();
    std::ofstream(File("prefs.backup.db")) << std::string(5000, 'x');
    BeginRun();
    EXPECT_EQ(Prefs::StartRecovery(), Prefs::Recovery::None);
    // The size identifies the file set aside as the 5000 bytes of garbage. A new backup of the
    // healthy store then takes the old name, as the next check shows.
    EXPECT_EQ(fs::file_size(File("prefs.backup.db.damaged-1")), 5000u);
    EXPECT_EQ(PreferenceFile(File("prefs.backup.db"), PreferenceFile::Mode::Existing).ReadAll(), OnDisk());
}

// A copy on its way into place is whole before anything is moved for it; one that does not read whole came
// from elsewhere, and the files that it would have replaced are used as if it were not there.
TEST_F(PrefsTest, ALeftOverCopyThatDoesNotReadWholeIsRemovedAndReplacesNothing) {
    // The restart backs up gold at 1 and the store then moves on to 2, so the value read later
    // tells which of the two files was used.
    Prefs::SetInt("gold", 1);
    Restart();
    Prefs::SetInt("gold", 2);
    RunFrames();
    fs::copy_file(File("prefs.backup.db"), File("whole copy"));
    const std::pair<const char*, std::function<void(const fs::path&)>> leftOvers[] = {
        {"garbage", [](const fs::path& file) { std::ofstream(file) << std::string(5000, 'x'); }},
        {"zero bytes", [](const fs::path& file) { std::ofstream{file}; }},
        {"cut short",
         [&](const fs::path& file) {
             fs::copy_file(File("whole copy"), file);
             fs::resize_file(file, fs::file_size(file) / 2);
         }},
        {"without the table",
         [&](const fs::path& file) {
             fs::copy_file(File("whole copy"), file);
             Tamper(file, "DROP TABLE prefs");
         }},
    };
    for (const bool live : {true, false}) {
        for (const auto& [kind, make] : leftOvers) {
            SCOPED_TRACE(fmt::format("{} beside {}", kind, live ? "the store" : "no store"));
            EndRun();
            // Each start writes a backup of its own, so the one with gold at 1 is put back before
            // every round. Otherwise a round without a store could restore 2.
            fs::copy_file(File("whole copy"), File("prefs.backup.db"), fs::copy_options::overwrite_existing);
            if (!live) fs::remove(File());
            make(File("prefs.restored.db"));
            BeginRun();
            EXPECT_EQ(Prefs::StartRecovery(), live ? Prefs::Recovery::None : Prefs::Recovery::FromBackup);
            EXPECT_EQ(OnDisk(), (PrefValues{{"gold", live ? 2 : 1}}));
            EXPECT_FALSE(fs::exists(File("prefs.restored.db")));
            EXPECT_FALSE(fs::exists(File("prefs.db.damaged-1")));
            Prefs::SetInt("gold", 2);
            RunFrames();
        }
    }
    // A whole one is what a start killed while it put the backup in place left: the move is finished.
    EndRun();
    // With the store gone and a whole copy waiting under the name of a restore in progress, the
    // start must finish that move and report it as a recovery.
    fs::remove(File());
    fs::copy_file(File("whole copy"), File("prefs.restored.db"));
    BeginRun();
    EXPECT_EQ(Prefs::StartRecovery(), Prefs::Recovery::FromBackup);
    EXPECT_EQ(OnDisk(), (PrefValues{{"gold", 1}}));
}

// SQLite makes the file as it opens it, before the first commit brings the table.
TEST_F(PrefsTest, AFirstStartKilledBeforeItsFirstCommitIsNoDamage) {
    for (const bool opened : {false, true}) {
        SCOPED_TRACE(opened);
        EndRun();
        for (const auto& entry : fs::directory_iterator(options.dataDir)) {
            // The prefix also catches the backup and SQLite's log files beside the store; a backup
            // left behind would turn this into a restore.
            if (entry.path().filename().string().starts_with("prefs")) fs::remove(entry.path());
        }
        if (opened) {
            // The temporary is closed at the end of the statement without anything set in it,
            // which leaves the file as opening alone makes it. The other branch leaves a file of
            // zero bytes.
            PreferenceFile(File(), PreferenceFile::Mode::Live);
        } else {
            std::ofstream{File()};
        }
        BeginRun();
        EXPECT_EQ(Prefs::StartRecovery(), Prefs::Recovery::None);
        Prefs::SetInt("gold", 3);
        RunFrames();
        EXPECT_EQ(OnDisk(), (PrefValues{{"gold", 3}}));
        EXPECT_FALSE(fs::exists(File("prefs.db.damaged-1")));
    }
}

TEST_F(PrefsTest, OnAFullDiskTheGameLoadsReportsOnceAndSavesWhenItCan) {
    Prefs::SetInt("gold", 1);
    DataFiles::Write("note", "old");
    EndRun();
    int refusals = 0;
    // Starts as true, so that only a refused write can make it false.
    bool replaced = true;
    {
        const FullDisk fullDisk;
        // The start itself has to cope with the full disk: the game must load although nothing, a
        // backup included, can be written.
        BeginRun();
        Prefs::WriteRefused().Connect(WholeRun(), [&] { ++refusals; });
        Prefs::SetInt("gold", Prefs::GetInt("gold") + 1);
        // Three seconds leave time for several attempts, yet the listener may hear of only one
        // refusal.
        RunFor(3);
        Prefs::SetInt("gems", 7);
        replaced = DataFiles::Write("note", "new");
    }
    // The checks wait until the disk has room again, since within the block a failure report sent
    // to a file could not be written either.
    EXPECT_EQ(refusals, 1);
    EXPECT_FALSE(replaced);
    EXPECT_EQ(DataFiles::Read("note"), "old");
    RunFor(1.1);
    // Both changes made while the disk was full were kept in memory and now arrive, gold at 1 + 1
    // = 2 and gems at 7.
    EXPECT_EQ(OnDisk(), (PrefValues{{"gems", 7}, {"gold", 2}}));
}

// Another connection that holds the file's write lock holds a frame's commit back, but not the frame: the
// commit comes in a later frame, whole, and only a lock held for a second is a refusal.
TEST_F(PrefsTest, AFrameWhoseFileIsLockedCommitsLaterRatherThanWait) {
    Prefs::SetInt("gold", 1);
    RunFrames();
    int refusals = 0;
    Prefs::WriteRefused().Connect(WholeRun(), [&] { ++refusals; });
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
    const auto hold = [&] {
        // BEGIN IMMEDIATE takes the write lock at once without changing anything, so the store is
        // blocked for as long as the test likes and its contents stay the same.
        ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    };
    const auto letGo = [&] { sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr); };

    hold();
    Prefs::SetInt("gold", 2);
    Prefs::SetInt("gems", 5);
    RunFrames(3);
    letGo();
    // The lock is free but no frame has run since, so the file still holds the old gold and
    // neither of the waiting changes.
    EXPECT_EQ(OnDisk(), (PrefValues{{"gold", 1}}));
    RunFrames();
    EXPECT_EQ(OnDisk(), (PrefValues{{"gems", 5}, {"gold", 2}}));
    EXPECT_EQ(refusals, 0);

    hold();
    Prefs::SetInt("gold", 3);
    // Just over the second that makes a refusal, where the three frames above stayed well below
    // it.
    RunFor(1.1);
    letGo();
    EXPECT_EQ(refusals, 1);
    RunFor(1.1);
    // A refusal is a report and not a loss: gold at 3 is still written once the lock is gone.
    EXPECT_EQ(OnDisk(), (PrefValues{{"gems", 5}, {"gold", 3}}));
    sqlite3_close(other);
}

TEST_F(PrefsTest, AKilledGameKeepsItsLastWholeFrame) {
    // The run ends before EXPECT_EXIT forks, because a folder in use by this process would keep
    // the child's platform from starting.
    EndRun();
    const auto playAndDie = [&] {
        BeginRun();
        Prefs::SetInt("gold", 100);
        RunFrames();
        Prefs::SetInt("gold", 0);
        // SIGKILL cannot be caught, so no destructor gets to save the 0, whose frame never ended.
        // The 100 had its frame and must be there.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");
    BeginRun();
    EXPECT_EQ(Prefs::GetInt("gold"), 100);
}

// The log is folded into the file, which syncs the disk, beside the frames: none of them waits for the disk.
TEST_F(PrefsTest, NoFrameSyncsTheDiskWhileTheLogIsFoldedInBeside) {
    const fs::path folder = options.dataDir / "watched";
    fs::create_directory(folder);
    // Declared before the store, so that the store's files are opened through the watch and, as
    // destruction runs backwards, closed while it still exists.
    SyncWatch watch;
    PreferenceStore store(folder);
    watch.Take();  // starting may sync: it takes a backup and turns the log on
    // At about 3000 bytes a frame, 1200 frames send some 3.6 million bytes through the log, enough
    // that it has to be folded in along the way.
    const std::string page(3000, 'x');
    constexpr int kFrames = 1200;
    int elsewhere = 0;
    for (int frame = 1; frame <= kFrames; ++frame) {
        store.Set("gold", frame);
        store.Set(fmt::format("note {}", frame % 40), page);
        store.CommitFrame();
        const auto [here, there] = watch.Take();
        // Checked before Settle, so that the count covers CommitFrame alone. After Settle only the
        // syncs of other threads are added up.
        EXPECT_EQ(here, 0) << "frame " << frame;
        store.Settle();
        elsewhere += there + watch.Take().second;
    }
    EXPECT_GT(elsewhere, 0) << "the log was never folded into the file";
    // The file by itself, without the log, holds a whole frame from near the end.
    const PrefValues folded = PreferenceFile(folder / "prefs.db", PreferenceFile::Mode::Frozen).ReadAll();
    EXPECT_GT(std::get<int>(folded.at("gold")), kFrames / 2);
    // The remainder of division by 40 gives the notes 0 to 39, which with "gold" makes 41 keys.
    EXPECT_EQ(folded.size(), 41u);
    // Read together with its log, the same file holds the very last frame, so nothing was lost
    // between the log and the file.
    EXPECT_EQ(PreferenceFile(folder / "prefs.db", PreferenceFile::Mode::Existing).ReadAll().at("gold"),
              PrefValue(kFrames));
}

TEST_F(PrefsTest, ASecondCopyOnTheSameFolderRefusesToStart) {
    EXPECT_THAT([&] { Platform second(options); }, ThrowsMessage<Error>(HasSubstr("already running")));
    // The refused second copy must not disturb the first, for instance by releasing its hold on
    // the store while it is torn down.
    EXPECT_NO_THROW(Prefs::SetInt("the first copy", 1));
}

TEST_F(PrefsTest, DataFilesStayInsideTheFolderAndWithinTheirBound) {
    ASSERT_TRUE(DataFiles::Write("cache/a", "123"));
    ASSERT_TRUE(DataFiles::Append("cache/a", "45"));
    EXPECT_EQ(DataFiles::Read("cache/a", 5), "12345");
    // The bound counts as allowed: five bytes pass a limit of 5, while a limit of 4 gives nothing
    // at all instead of a shortened text.
    EXPECT_EQ(DataFiles::Read("cache/a", 4), std::nullopt);
    EXPECT_EQ(DataFiles::Read("cache"), std::nullopt);
    // The third name starts inside the folder and leaves it only once its dots are followed, so
    // looking at the beginning of a name is not enough.
    for (const char* name : {"", "../a", "cache/../../a", "/tmp/a"}) {
        EXPECT_THROW(DataFiles::Write(name, "x"), Error) << name;
    }
}

// Outlives the keyrings and stores that use it, as the system's keyring outlives a run of the
// game, and lets the test lock it and count the calls to it.
struct Vault {
    std::map<std::string, std::string> slots;
    bool locked = false;
    int calls = 0;
};

class FakeKeyring : public Keyring {
public:
    explicit FakeKeyring(Vault& vault) : vault(vault) {}

    std::optional<std::string> Load(const std::string& slot) override {
        // at() throws for a slot that was never stored or is erased already, so a store that asks
        // for a stale slot fails the test instead of quietly getting nothing.
        return Opens() ? std::optional(vault.slots.at(slot)) : std::nullopt;
    }
    bool Store(const std::string& slot, const std::string& secret) override {
        // emplace does not replace, so storing into a slot still in use returns false. A new
        // secret needs a slot that is free.
        return Opens() && vault.slots.emplace(slot, secret).second;
    }
    void Erase(const std::string& slot) override {
        if (Opens()) vault.slots.erase(slot);
    }

private:
    bool Opens() {
        // Counted before the lock is looked at, so attempts on a locked keyring count as well.
        ++vault.calls;
        return !vault.locked;
    }

    Vault& vault;
};

TEST(CredentialStoreTest, SecretsLastThroughTheKeyringAndAWipeHoldsEvenWhileItIsLocked) {
    Vault vault;
    DataFolder files({});
    // Each call makes a new store over the same files and vault, so whatever an earlier store kept
    // only in memory is gone, as after a restart.
    const auto newRun = [&] { return CredentialStore(files, std::make_unique<FakeKeyring>(vault)); };

    EXPECT_EQ(newRun().Get("token"), "");
    newRun().DeleteAll();
    EXPECT_EQ(vault.calls, 0) << "a player who never logs in never meets the keyring";

    newRun().Set("token", "first");
    newRun().Set("token", "second");
    EXPECT_EQ(newRun().Get("token"), "second");
    // Two secrets were stored under one name, so a single slot shows that the first was erased and
    // not left behind.
    EXPECT_EQ(vault.slots.size(), 1u);

    vault.locked = true;
    CredentialStore lockedOut = newRun();
    // The slot with "second" cannot be erased now, so the wipe has to be remembered outside the
    // keyring. Otherwise the run after unlocking would read the old secret again.
    lockedOut.DeleteAll();
    lockedOut.Set("token", "for this run");
    EXPECT_EQ(lockedOut.Get("token"), "for this run");
    vault.locked = false;
    EXPECT_EQ(newRun().Get("token"), "");
}

}  // namespace
}  // namespace qm
