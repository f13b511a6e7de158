// SQLite preference store: write-through, damaged and newer files, backups, write failures.
#include "engine/core/log.h"
#include "engine/prefs/pref_checkpointer.h"
#include "engine/prefs/sqlite_pref_store.h"
#include "prefs_test_dir.h"
#include "support/ordinary_user.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <sqlite3.h>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using eng::SqlitePrefStore;
using prefs_test::TempDir;

// A second, independent connection to a file: what another process would see.
class RawDb {
public:
    // The default flags leave out SQLITE_OPEN_CREATE, so a wrong path fails the check here and
    // does not quietly become a new empty database.
    explicit RawDb(const std::string& path, int flags = SQLITE_OPEN_READWRITE) {
        EXPECT_EQ(sqlite3_open_v2(path.c_str(), &mDb, flags, nullptr), SQLITE_OK) << path;
    }
    ~RawDb() { sqlite3_close(mDb); }
    // The object owns its handle and closes it in the destructor, so a copy would close the same
    // handle twice.
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    // First column of the first row as text; "<none>" when there is no row.
    std::string One(const std::string& sql) {
        sqlite3_stmt* stmt = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(mDb, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK) << sqlite3_errmsg(mDb);
        std::string out = "<none>";
        if (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
            const void* bytes = sqlite3_column_blob(stmt, 0);
            out.assign(static_cast<const char*>(bytes ? bytes : ""), static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
        }
        sqlite3_finalize(stmt);
        return out;
    }
    // The same, or none when the statement cannot be prepared (a copy taken while a
    // checkpoint was writing can be torn).
    std::optional<std::string> TryOne(const std::string& sql) {
        sqlite3_stmt* stmt = nullptr;
        // Preparing makes SQLite read the schema, so a copy with a broken schema or without the
        // table is turned away here with no failed check. One() then prepares the statement a
        // second time and does expect success.
        if (sqlite3_prepare_v2(mDb, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
            sqlite3_finalize(stmt);
            return std::nullopt;
        }
        sqlite3_finalize(stmt);
        return One(sql);
    }
    // sqlite3_exec runs several statements separated by semicolons, which the foreign-layout
    // damage below relies on.
    void Exec(const std::string& sql) { EXPECT_EQ(sqlite3_exec(mDb, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK); }

private:
    sqlite3* mDb = nullptr;
};

class SqlitePrefStoreTest : public ::testing::Test {
protected:
    SqlitePrefStoreTest() {
        // The listener captures this, so the destructor has to remove it before the two vectors go
        // away. Each level other than info lands in mProblems, which is why tests can ask for that
        // list to be empty.
        mListener = eng::Log::AddListener([this](eng::Log::level lvl, const std::string& line) {
            if (lvl != eng::Log::level::info) mProblems.push_back(line);
            else mInfos.push_back(line);
        });
    }
    ~SqlitePrefStoreTest() override { eng::Log::RemoveListener(mListener); }

    // Each call opens the same folder again. Dropping one store and calling this once more plays
    // the part of the next start of the game.
    std::unique_ptr<SqlitePrefStore> Open() { return std::make_unique<SqlitePrefStore>(mDir.Path()); }
    std::string Db() const { return mDir / "prefs.db"; }

    // Taking a notice uses it up, so a second call returns only what has come since. Tests compare
    // the whole vector, which catches an extra or repeated notice as well as a missing one.
    std::vector<eng::StoreNotice> Notices(SqlitePrefStore& store) {
        std::vector<eng::StoreNotice> out;
        while (auto n = store.TakeNotice()) out.push_back(*n);
        return out;
    }

    // Names in the data folder matching PATTERN.
    std::vector<std::string> Matching(const std::string& folder, const std::string& pattern) {
        std::vector<std::string> names;
        // Used with regex_match, so the pattern must cover the whole name: a pattern ending in the
        // time stamp does not pick up a "-wal" file beside it.
        std::regex re(pattern);
        std::error_code ec;
        // With an error code a missing folder gives an empty range instead of an exception, so the
        // result is simply no names.
        for (const auto& e : fs::directory_iterator(folder, ec))
            if (std::regex_match(e.path().filename().string(), re)) names.push_back(e.path().filename().string());
        // Directory order is unspecified. Sorting makes names with time stamps run from oldest to
        // newest, which the backup test uses through front() and back().
        std::sort(names.begin(), names.end());
        return names;
    }

    bool Logged(const std::string& part) const {
        for (const auto& l : mProblems)
            if (l.find(part) != std::string::npos) return true;
        for (const auto& l : mInfos)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    prefs_test::QuietLog mQuiet;
    TempDir mDir;
    int mListener = 0;
    std::vector<std::string> mProblems; // warnings and errors
    std::vector<std::string> mInfos;
};

TEST_F(SqlitePrefStoreTest, ASetIsOnDiskWhenItReturns) {
    auto store = Open();
    store->SetString("bag", "1001,5");
    store->SetInt("hp", 80);
    // The store is still open and Flush has not been called, so whatever this connection sees was
    // committed by the sets themselves.
    RawDb raw(Db(), SQLITE_OPEN_READONLY);
    EXPECT_EQ(raw.One("SELECT value FROM prefs WHERE key = 'bag'"), "1001,5");
    EXPECT_EQ(raw.One("SELECT value FROM prefs WHERE key = 'hp'"), "80");
    EXPECT_EQ(raw.One("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(raw.One("PRAGMA user_version"), std::to_string(SqlitePrefStore::kFormatVersion));
    store->DeleteKey("bag");
    EXPECT_EQ(raw.One("SELECT count(*) FROM prefs WHERE key = 'bag'"), "0");
    EXPECT_TRUE(store->IsSaving());
    EXPECT_FALSE(store->TakeNotice());
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(mProblems.empty()) << mProblems.front();
}

TEST_F(SqlitePrefStoreTest, ABatchIsOnDiskWholeWhenItsOutermostScopeEnds) {
    auto store = Open();
    store->SetInt("hp", 100);
    store->SetString("1queue", "2001,0,0,0,0,45");
    RawDb raw(Db(), SQLITE_OPEN_READONLY);
    {
        // Batch takes no store argument, so the store under test has to be installed first. The
        // sets and deletes still go straight to the store object.
        eng::Prefs::Install(store.get());
        eng::Prefs::Batch outer;
        store->SetString("1queue", "2001,0,0,0,0,44");
        store->DeleteKey("hp");
        {
            eng::Prefs::Batch inner;
            store->SetInt("time", 7);
        }
        // Read back from memory at once; nothing of it on disk until the outer scope ends.
        EXPECT_EQ(store->GetString("1queue"), "2001,0,0,0,0,44");
        EXPECT_FALSE(store->HasKey("hp"));
        EXPECT_EQ(raw.One("SELECT value FROM prefs WHERE key = '1queue'"), "2001,0,0,0,0,45");
        EXPECT_EQ(raw.One("SELECT value FROM prefs WHERE key = 'hp'"), "100");
        EXPECT_EQ(raw.One("SELECT count(*) FROM prefs WHERE key = 'time'"), "0");
    }
    // Prefs was handed a raw pointer. It is cleared after the outer batch has ended, which still
    // needed the store, and before the store itself is destroyed.
    eng::Prefs::Install(nullptr);
    EXPECT_EQ(raw.One("SELECT value FROM prefs WHERE key = '1queue'"), "2001,0,0,0,0,44");
    EXPECT_EQ(raw.One("SELECT count(*) FROM prefs WHERE key = 'hp'"), "0");
    EXPECT_EQ(raw.One("SELECT value FROM prefs WHERE key = 'time'"), "7");
    // A failed batch is held in memory like any failed write and written once it works.
    store->SimulateFullDisk(true);
    store->BeginBatch();
    // 200 values of 4,000 bytes make 800,000 bytes in one batch. None of it may be lost when
    // EndBatch cannot write it: the last value is read back from memory, and all 200 rows are
    // counted on disk after the flush.
    for (int i = 0; i < 200; ++i) store->SetString("big" + std::to_string(i), std::string(4000, 'x'));
    store->EndBatch();
    EXPECT_FALSE(store->IsSaving());
    EXPECT_EQ(store->GetString("big199").size(), 4000u);
    store->SimulateFullDisk(false);
    store->Flush();
    EXPECT_TRUE(store->IsSaving());
    EXPECT_EQ(raw.One("SELECT count(*) FROM prefs WHERE key LIKE 'big%'"), "200");
}

TEST_F(SqlitePrefStoreTest, TheCheckpointThreadGetsSetsIntoTheMainFileWithinSeconds) {
    // What a power cut can keep is the main file (the log is unsynced until a checkpoint).
    auto store = Open();
    store->SetString("raft", "level2");
    // Only the main file is copied, under a name with no "-wal" file beside it. The value can
    // therefore show up in the copy only after a checkpoint has moved it out of the log.
    const std::string copy = mDir / "copy.db";
    std::string seen = "<none>";
    for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
         seen != "level2" && std::chrono::steady_clock::now() < end;) {
        // Sleeping first gives the checkpoint thread time to work; the loop makes at most about 30
        // copies before the three seconds run out.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        fs::copy_file(Db(), copy, fs::copy_options::overwrite_existing);
        // The table is asked for before the value, because an early copy may not have it yet.
        // Until the value arrives, seen holds something other than "level2" and the loop goes on.
        RawDb raw(copy, SQLITE_OPEN_READONLY);
        // A torn copy (the checkpoint was writing while it was taken) counts as not yet.
        if (raw.TryOne("SELECT count(*) FROM sqlite_schema WHERE name = 'prefs'") == std::optional<std::string>("1"))
            seen = raw.TryOne("SELECT value FROM prefs WHERE key = 'raft'").value_or("<torn>");
    }
    EXPECT_EQ(seen, "level2");
}

TEST_F(SqlitePrefStoreTest, TheLogStaysBoundedWhileSetsComeFasterThanACheckpointPeriod) {
    // Every set of a new 600-byte value adds a page to the log: 40,000 of them, as fast as
    // they go, would leave a log of about 160 MB if it never started again. How large it
    // gets in between depends on how busy the machine is; that it starts again while the
    // sets keep coming, and ends within the limit, does not.
    auto store = Open();
    const std::string wal = Db() + "-wal";
    std::string bag(600, 'x');
    std::uintmax_t largest = 0;
    int lastFrames = 0;
    int restarts = 0;
    for (int i = 0; i < 40000; ++i) {
        // Flips the lowest bit of one byte, 'x' to 'y' or back, so each value differs from the one
        // before. 40,000 sets are 66 full rounds of 600 and 400 more: the final bag is 400 'y'
        // followed by 200 'x'.
        bag[static_cast<std::size_t>(i) % bag.size()] ^= 1;
        store->SetString("bag", bag);
        // The frame count falls only when the log has started again from its beginning: 900
        // followed by 3 adds one restart, 900 followed by 901 adds none.
        restarts += store->LogFrames() < lastFrames;
        lastFrames = store->LogFrames();
        std::error_code ec;
        largest = std::max(largest, fs::file_size(wal, ec));
    }
    EXPECT_GE(restarts, 1) << "the log only grew, to " << largest << " bytes";
    constexpr auto limit = static_cast<std::uintmax_t>(eng::PrefCheckpointer::kLogLimit);
    std::error_code ec;
    // On an error this form of file_size returns the largest possible value, which counts as over
    // the limit, so the loop below keeps waiting and does not pass by mistake.
    std::uintmax_t now = fs::file_size(wal, ec);
    for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
         now > limit && std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        now = fs::file_size(wal, ec);
    }
    EXPECT_LE(now, limit) << "once the sets stop";
    EXPECT_TRUE(mProblems.empty()) << mProblems.front();
    // Closes the store before the reopen, so the last value has to come from the files and not
    // from this store's memory.
    store.reset();
    EXPECT_EQ(Open()->GetString("bag"), bag);
}

// One way to spoil a closed store file. The lambdas in the table capture nothing, so they convert
// to the plain function pointer; name labels the failures of that case.
struct Damage {
    const char* name;
    void (*make)(const std::string& db);
};

const Damage kDamages[] = {
    {"garbage bytes", [](const std::string& db) { prefs_test::WriteFile(db, "this is not a store\x01\x02\xff" + std::string(5000, 'x')); }},
    {"cut in half", [](const std::string& db) {
         // The header at the front survives while the later pages are missing, so the file still
         // looks like a database at first sight. The extra 100 bytes make the cut fall inside a
         // page.
         std::string bytes = prefs_test::ReadFile(db);
         prefs_test::WriteFile(db, bytes.substr(0, bytes.size() / 2 + 100));
     }},
    {"foreign layout", [](const std::string& db) {
         // The old file goes first, so SQLITE_OPEN_CREATE starts an empty database. The result is
         // sound SQLite with a version number; what is wrong is that it holds a saves table and no
         // prefs table.
         fs::remove(db);
         RawDb raw(db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
         raw.Exec("CREATE TABLE saves (slot INTEGER, blob BLOB); PRAGMA user_version = 1;");
     }},
};

TEST_F(SqlitePrefStoreTest, ADamagedFileIsMovedAsideNeverDeletedAndTheStoreStartsFresh) {
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        // Each damage gets a folder of its own, so a file moved aside in one round is not counted
        // in the next.
        TempDir dir;
        {
            SqlitePrefStore store(dir.Path());
            // The 300 values of 100 bytes spread over many pages, so cutting the file in half
            // really loses data. The scope closes the store before the file is damaged.
            for (int i = 0; i < 300; ++i) store.SetString("k" + std::to_string(i), std::string(100, 'a'));
        }
        damage.make(dir / "prefs.db");
        // Read after the damage, because the moved file must match the damaged bytes exactly, with
        // no attempt at repair.
        const std::string damagedBytes = prefs_test::ReadFile(dir / "prefs.db");
        mProblems.clear();
        {
            SqlitePrefStore store(dir.Path());
            EXPECT_TRUE(store.Keys().empty());
            EXPECT_TRUE(store.IsSaving());
            EXPECT_EQ(Notices(store), std::vector<eng::StoreNotice>{eng::StoreNotice::damaged});
            store.SetInt("fresh", 1);
        }
        auto moved = Matching(dir.Path(), R"(prefs\.db\.damaged-\d{8}-\d{6})");
        // Has to stop the test when it fails, since moved[0] is read next.
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_EQ(prefs_test::ReadFile(dir / moved[0]), damagedBytes);
        EXPECT_TRUE(Logged(dir / moved[0])) << "the log names where the file went";
        SqlitePrefStore again(dir.Path());
        EXPECT_EQ(again.GetInt("fresh"), 1);
        EXPECT_FALSE(again.TakeNotice()) << "told once, not on every start";
        // This looser pattern also accepts a numbered name such as one ending in "_2", so a second
        // move would be noticed. A "-wal" name has one dash too many to match.
        EXPECT_EQ(Matching(dir.Path(), R"(prefs\.db\.damaged-[^-]*-[^-]*)").size(), 1u);
    }
}

TEST_F(SqlitePrefStoreTest, MovingADamagedFileAsideNeverReplacesAKeptOne) {
    // Every numbered name of this second and the next few is taken by a file kept earlier.
    std::map<std::string, std::string> kept;
    const std::time_t now = std::time(nullptr);
    // Four seconds with 99 names each make 396 files in the way. Should the store open later than
    // that, its name is free and the checks below still hold.
    for (int later = 0; later < 4; ++later) {
        const std::time_t t = now + later;
        std::tm tm{};
        localtime_r(&t, &tm);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
        for (int n = 1; n <= 99; ++n) {
            // The first name of a second has no number; the following ones run from "_2" to "_99".
            const std::string name = "prefs.db.damaged-" + std::string(stamp) + (n == 1 ? "" : "_" + std::to_string(n));
            kept[name] = "kept earlier as " + name;
            prefs_test::WriteFile(mDir / name, kept[name]);
        }
    }
    const std::string garbage(3000, '\x5a');
    prefs_test::WriteFile(Db(), garbage);
    // A log belongs to its database, so the two must move as a pair: the log is expected under the
    // new name of the database with "-wal" added.
    prefs_test::WriteFile(Db() + "-wal", "its old log");
    {
        auto store = Open();
        EXPECT_TRUE(store->IsSaving());
        EXPECT_EQ(Notices(*store), std::vector<eng::StoreNotice>{eng::StoreNotice::damaged});
    }
    for (const auto& [name, bytes] : kept) EXPECT_EQ(prefs_test::ReadFile(mDir / name), bytes) << name;
    std::vector<std::string> added;
    for (const std::string& name : Matching(mDir.Path(), R"(prefs\.db\.damaged-\d{8}-\d{6}(_\d+)?)"))
        if (!kept.count(name)) added.push_back(name);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(prefs_test::ReadFile(mDir / added[0]), garbage);
    EXPECT_EQ(prefs_test::ReadFile(mDir / (added[0] + "-wal")), "its old log");
}

TEST_F(SqlitePrefStoreTest, AnUnreadableFileIsNeitherDamagedNorMovedNorWrittenOver) {
    // Permission bits do not stop root, so without this the denied read would succeed and the test
    // would show nothing.
    RunAsOrdinaryUser(mDir.Path(), [&] {
        {
            auto store = Open();
            store->SetInt("a", 1);
            store->SetString("bag", "1001,7");
        }
        // Only the file is closed off; the folder stays writable. Renaming the file would
        // therefore succeed, and a store that took "cannot read" for "damaged" would move a good
        // save away.
        fs::permissions(Db(), fs::perms::none);
        {
            auto store = Open();
            EXPECT_FALSE(store->HasKey("a"));
            EXPECT_FALSE(store->IsSaving());
            EXPECT_EQ(Notices(*store), std::vector<eng::StoreNotice>{eng::StoreNotice::noAccess});
            EXPECT_TRUE(Logged("no permission to read it"));
            EXPECT_FALSE(Logged("damaged"));
            store->SetString("bag", "3000,1"); // the new game's bag
            // The file can be written again from here on, yet the flush must not use that: the
            // store never saw the old values, and its bag of "3000,1" would replace the saved
            // "1001,7".
            fs::permissions(Db(), fs::perms::owner_read | fs::perms::owner_write);
            store->Flush();
            EXPECT_FALSE(store->IsSaving()) << "the run began without the save: nothing of it goes in";
        }
        EXPECT_TRUE(Matching(mDir.Path(), R"(prefs\.db\.damaged-.*)").empty());
        auto store = Open();
        EXPECT_EQ(store->GetInt("a"), 1);
        EXPECT_EQ(store->GetString("bag"), "1001,7");
    });
}

TEST_F(SqlitePrefStoreTest, ADamagedFileThatCannotBeMovedIsKeptAndTheGameRunsOnMemory) {
    RunAsOrdinaryUser(mDir.Path(), [&] {
        const std::string garbage(3000, '\x5a');
        prefs_test::WriteFile(Db(), garbage);
        // The file can still be read and found damaged, but renaming needs write permission on the
        // folder. This is why the first notice is readOnly, and damaged follows only once the move
        // has worked.
        fs::permissions(mDir.Path(), fs::perms::owner_read | fs::perms::owner_exec);
        auto store = Open();
        store->SetInt("hp", 9);
        EXPECT_EQ(store->GetInt("hp"), 9);
        EXPECT_FALSE(store->IsSaving());
        EXPECT_EQ(Notices(*store), std::vector<eng::StoreNotice>{eng::StoreNotice::readOnly});
        // The count is taken after the first failure has been logged, so the two failing flushes
        // that follow must add nothing to it.
        const std::size_t logged = mProblems.size();
        store->Flush();
        store->Flush();
        EXPECT_EQ(mProblems.size(), logged) << "retries do not repeat the log";
        EXPECT_EQ(prefs_test::ReadFile(Db()), garbage);
        fs::permissions(mDir.Path(), fs::perms::owner_all);
        store->Flush(); // now it can be moved aside, and the held value is written to a fresh store
        EXPECT_TRUE(store->IsSaving());
        EXPECT_EQ(Notices(*store), std::vector<eng::StoreNotice>{eng::StoreNotice::damaged});
        auto moved = Matching(mDir.Path(), R"(prefs\.db\.damaged-\d{8}-\d{6})");
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_EQ(prefs_test::ReadFile(mDir / moved[0]), garbage);
        store.reset();
        EXPECT_EQ(Open()->GetInt("hp"), 9);
    });
}

TEST_F(SqlitePrefStoreTest, ANewerStoreIsLeftUntouchedAndAFreshOneIsUsedBesideIt) {
    {
        auto store = Open();
        store->SetInt("a", 1);
    }
    { RawDb(Db()).Exec("PRAGMA user_version = 7"); }
    // Taken after the raw connection has closed, since closing the last connection normally folds
    // the log into the main file. An earlier copy could lack the new version number.
    const std::string before = prefs_test::ReadFile(Db());
    {
        auto store = Open();
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_EQ(store->Path(), mDir / "prefs-v1.db");
        EXPECT_EQ(Notices(*store), std::vector<eng::StoreNotice>{eng::StoreNotice::newer});
        store->SetInt("b", 2);
        store->Flush();
    }
    EXPECT_EQ(prefs_test::ReadFile(Db()), before);
    // Even looking at the version must leave no log beside the newer file.
    EXPECT_FALSE(fs::exists(Db() + "-wal"));
    EXPECT_TRUE(Logged(mDir / "prefs-v1.db"));
    // A later start must choose the same file beside the newer one again, or b would be lost at
    // every start.
    auto store = Open();
    EXPECT_EQ(store->GetInt("b"), 2);
    EXPECT_EQ(RawDb(Db(), SQLITE_OPEN_READONLY).One("SELECT value FROM prefs WHERE key = 'a'"), "1");
}

TEST_F(SqlitePrefStoreTest, EachStartBacksUpTheStoreBeforeItsFirstWriteAndKeepsFive) {
    { Open()->SetInt("run", 0); }
    const std::string backups = mDir / "backups";
    EXPECT_FALSE(fs::exists(backups)) << "a fresh store has nothing to back up";
    // Each start backs up what the previous run left, so run 3 adds a backup holding 2. After run
    // 7 the values 2 to 6 remain, and those holding 0 and 1 have been dropped.
    for (int run = 1; run <= 7; ++run) {
        { Open()->SetInt("run", run); }
        // The optional two-digit number covers several starts within one second. A '.' sorts
        // before '_', so the name without a number still comes first and the last name is the
        // newest.
        auto names = Matching(backups, R"(prefs-\d{8}-\d{6}(_\d\d)?\.db)");
        ASSERT_EQ(names.size(), static_cast<std::size_t>(std::min(run, 5))) << "run " << run;
        EXPECT_TRUE(Matching(backups, R"(.*\.tmp)").empty());
        RawDb newest(backups + "/" + names.back(), SQLITE_OPEN_READONLY);
        EXPECT_EQ(newest.One("PRAGMA integrity_check"), "ok");
        EXPECT_EQ(newest.One("SELECT value FROM prefs WHERE key = 'run'"), std::to_string(run - 1));
        if (run == 7) {
            RawDb oldest(backups + "/" + names.front(), SQLITE_OPEN_READONLY);
            EXPECT_EQ(oldest.One("SELECT value FROM prefs WHERE key = 'run'"), "2");
        }
    }
}

// Fills the held state: values on disk before, changes made while writes fail.
void ChangeWhileFailing(SqlitePrefStore& store) {
    // Each value has its own letter, 'a' to 'd', so a mix-up between keys would show. Together
    // with the lines below this covers new keys, an overwrite and a delete; callers put hp, gone
    // and kept on disk beforehand.
    for (int i = 0; i < 4; ++i) store.SetString("big" + std::to_string(i), std::string(20000, static_cast<char>('a' + i)));
    store.SetInt("hp", 55);
    store.DeleteKey("gone");
    store.SetFloat("vp", 0.75f);
}

// Run on the live store while writes fail and on a reopened one afterwards: memory and disk must
// give the same answers. The key "kept" is not touched by the changes, so it shows that older
// values survive them. 0.75 is exact in binary, so the float can be compared for equality.
void ExpectChanged(const eng::PrefStore& store) {
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(store.GetString("big" + std::to_string(i)), std::string(20000, static_cast<char>('a' + i)));
    EXPECT_EQ(store.GetInt("hp"), 55);
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_EQ(store.GetFloat("vp"), 0.75f);
    EXPECT_EQ(store.GetString("kept"), "old");
}

TEST_F(SqlitePrefStoreTest, AFullDiskKeepsTheGameOnMemoryAndWritesEverythingOnceItWorks) {
    {
        auto store = Open();
        store->SetInt("hp", 100);
        store->SetInt("gone", 1);
        store->SetString("kept", "old");
        store->SimulateFullDisk(true);
        ChangeWhileFailing(*store);
        EXPECT_FALSE(store->IsSaving());
        ExpectChanged(*store);
        EXPECT_EQ(Notices(*store), std::vector<eng::StoreNotice>{eng::StoreNotice::notSaving});
        // ChangeWhileFailing makes seven changes, and all seven together may log one problem.
        EXPECT_EQ(mProblems.size(), 1u) << "logged once, not once per set";
        EXPECT_TRUE(Logged(Db()));

        store->Flush(); // still full: stays held, no second notice
        EXPECT_FALSE(store->IsSaving());
        EXPECT_FALSE(store->TakeNotice());

        store->SimulateFullDisk(false);
        store->Flush();
        EXPECT_TRUE(store->IsSaving());
        EXPECT_TRUE(Logged("works again"));
        // Read while the store is still open, so the held values were written by the flush and not
        // by closing.
        RawDb raw(Db(), SQLITE_OPEN_READONLY);
        EXPECT_EQ(raw.One("SELECT value FROM prefs WHERE key = 'hp'"), "55");
    }
    ExpectChanged(*Open());
}

TEST_F(SqlitePrefStoreTest, HeldChangesAreRetriedByALaterSetWithoutAFlush) {
    auto store = Open();
    store->SetString("kept", "old");
    store->SimulateFullDisk(true);
    // Deleting everything has to be held too: if only the later sets were written, "kept" would
    // come back after the reopen.
    store->DeleteAll();
    store->SetString("big", std::string(30000, 'z'));
    ASSERT_FALSE(store->IsSaving());
    store->SimulateFullDisk(false);
    store->SetInt("soon", 1); // within the retry interval: still held
    EXPECT_FALSE(store->IsSaving());
    std::this_thread::sleep_for(SqlitePrefStore::kRetryInterval + std::chrono::milliseconds(50));
    // This set comes after the retry interval, so it writes everything held, in effect the delete,
    // big and soon, along with its own value.
    store->SetInt("later", 2);
    EXPECT_TRUE(store->IsSaving());
    store.reset();
    auto reopened = Open();
    EXPECT_EQ(reopened->Keys(), (std::vector<std::string>{"big", "later", "soon"}));
}

TEST_F(SqlitePrefStoreTest, AReadOnlyFolderAtStartRunsOnTheSavedValuesAndCatchesUpLater) {
    RunAsOrdinaryUser(mDir.Path(), [&] {
        {
            auto store = Open();
            store->SetInt("hp", 100);
            store->SetInt("gone", 1);
            store->SetString("kept", "old");
        }
        // The saved file can be read but nothing can be created beside it. Unlike a store that
        // could not read its save, this one started from the real values, so its changes may be
        // written later.
        fs::permissions(mDir.Path(), fs::perms::owner_read | fs::perms::owner_exec);
        auto store = Open();
        EXPECT_EQ(store->GetInt("hp"), 100) << "the saved values are read even though nothing can be written";
        ChangeWhileFailing(*store);
        EXPECT_FALSE(store->IsSaving());
        EXPECT_EQ(Notices(*store), std::vector<eng::StoreNotice>{eng::StoreNotice::readOnly});
        ExpectChanged(*store);
        fs::permissions(mDir.Path(), fs::perms::owner_all);
        store->Flush();
        EXPECT_TRUE(store->IsSaving());
        store.reset();
        ExpectChanged(*Open());
    });
}

TEST_F(SqlitePrefStoreTest, AReadOnlyFolderWithNoStoreYetCreatesItOnceWritable) {
    RunAsOrdinaryUser(mDir.Path(), [&] {
        // Here there is no file to read and none can be made, so the value lives in memory until
        // the flush creates the store.
        fs::permissions(mDir.Path(), fs::perms::owner_read | fs::perms::owner_exec);
        auto store = Open();
        store->SetInt("hp", 3);
        EXPECT_EQ(store->GetInt("hp"), 3);
        EXPECT_FALSE(store->IsSaving());
        fs::permissions(mDir.Path(), fs::perms::owner_all);
        store->Flush();
        EXPECT_TRUE(store->IsSaving());
        store.reset();
        EXPECT_EQ(Open()->GetInt("hp"), 3);
    });
}

} // namespace
