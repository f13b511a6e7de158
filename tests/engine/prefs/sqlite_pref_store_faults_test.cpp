// The SQLite preference store at start under faults: a save that cannot be opened where
// it lies is read another way, and one that cannot be read at all is never written over.
#include "engine/core/log.h"
#include "engine/prefs/pref_fault_vfs.h"
#include "engine/prefs/sqlite_pref_store.h"
#include "prefs_test_dir.h"
#include "support/ordinary_user.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sched.h>
#include <sqlite3.h>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using eng::SqlitePrefStore;
using prefs_test::TempDir;

const std::string kHookOnly = "3000,1" + std::string(42, ',');
const std::string kSevenPlanks = "3000,1,,,,,,,,,,,1001,7" + std::string(30, ',');

// A save worth keeping: vitals, position, a bag with 7 planks and enough other records
// that the file spans many pages. LATE values are the last ones written.
void WriteEarly(eng::PrefStore& s) {
    s.SetInt("time", 5000);
    s.SetInt("hp", 42);
    s.SetInt("xp", 340);
    s.SetFloat("vol", 0.25f);
    s.SetString("playerPos", "1.5,0.3,2");
    for (int i = 0; i < 200; ++i) s.SetString(std::to_string(i + 1) + "stct", "6," + std::to_string(i) + ",0,4,1");
}
void WriteLate(eng::PrefStore& s) {
    s.SetString("bag", kSevenPlanks);
    s.SetInt("maxNo", 200);
}

// Every value of the save as written above.
void ExpectSave(const eng::PrefStore& s, int time, int hp) {
    EXPECT_EQ(s.GetString("bag"), kSevenPlanks);
    EXPECT_EQ(s.GetInt("time"), time);
    EXPECT_EQ(s.GetInt("hp"), hp);
    EXPECT_EQ(s.GetInt("xp"), 340);
    EXPECT_EQ(s.GetFloat("vol"), 0.25f);
    EXPECT_EQ(s.GetString("playerPos"), "1.5,0.3,2");
    EXPECT_EQ(s.GetInt("maxNo"), 200);
    int records = 0;
    for (int i = 0; i < 200; ++i)
        records += s.GetString(std::to_string(i + 1) + "stct") == "6," + std::to_string(i) + ",0,4,1";
    EXPECT_EQ(records, 200);
}

// What the game does in its first seconds: a missing bag becomes the hook alone (a new
// game), the clock ticks and health drops. Values it read are carried on.
void PlayAFewTicks(eng::PrefStore& s) {
    if (!s.HasKey("bag")) s.SetString("bag", kHookOnly);
    s.SetInt("time", s.GetInt("time", 0) + 1);
    s.SetInt("hp", s.GetInt("hp", 100) - 1);
}

void MakeSave(const std::string& dir) {
    SqlitePrefStore store(dir);
    WriteEarly(store);
    WriteLate(store);
}

// A save as a crash leaves it: the early values checkpointed into prefs.db, the late ones
// only in prefs.db-wal, and the -shm index beside it.
void MakeCrashedSave(const std::string& dir) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        eng::Log::SetQuiet(true);
        auto* store = new SqlitePrefStore(dir); // never closed: the process ends as in a crash
        WriteEarly(*store);
        store->Flush();
        WriteLate(*store);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_GT(fs::file_size(dir + "/prefs.db-wal"), 0u);
    // The main file alone does not have the late values: reading it without its log would lose them.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(("file:" + dir + "/prefs.db?immutable=1").c_str(), &db,
                              SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr),
              SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs WHERE key = 'bag'", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(stmt, 0), 0);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

std::vector<eng::StoreNotice> Notices(SqlitePrefStore& store) {
    std::vector<eng::StoreNotice> out;
    while (auto n = store.TakeNotice()) out.push_back(*n);
    return out;
}

// A small file system of its own, mounted over a folder while alive (root only). The
// mount is made in a mount namespace of this process where that is possible, so that
// nothing outside the test sees it.
class SmallDisk {
public:
    SmallDisk(const std::string& at, std::size_t bytes) : mAt(at) {
        if (::geteuid() != 0) {
            mWhy = "not root";
            return;
        }
        if (::unshare(CLONE_NEWNS) == 0) ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
        if (::mount("saltwake-test", at.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            mWhy = std::string("mount tmpfs: ") + std::strerror(errno);
            return;
        }
        mMounted = true;
    }
    ~SmallDisk() {
        if (mMounted) ::umount2(mAt.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return mMounted; }
    const std::string& Why() const { return mWhy; }

    // Fills what is left with one file; removing it frees the space again.
    void Fill() {
        std::ofstream out(mAt + "/filler", std::ios::binary);
        const std::string chunk(4096, 'f');
        while (out.write(chunk.data(), static_cast<std::streamsize>(chunk.size())) && out.flush()) {}
    }
    void Free() { fs::remove(mAt + "/filler"); }

private:
    std::string mAt;
    std::string mWhy;
    bool mMounted = false;
};

class SqlitePrefStoreFaults : public ::testing::Test {
protected:
    prefs_test::QuietLog mQuiet;
    TempDir mDir;
    std::string Db() const { return mDir / "prefs.db"; }
};

TEST_F(SqlitePrefStoreFaults, ADiskFullAtStartStillReadsTheSaveAndWritesOnlyWhatTheGameChanged) {
    // The first open on a full disk fails and leaves an empty -wal behind; the save beside
    // it is whole and must be read.
    struct Way {
        const char* name;
        bool smallDisk; // a real file system that is full, else the store's fault layer
    };
    for (const Way way : {Way{"a full tmpfs", true}, Way{"the fault layer", false}}) {
        SCOPED_TRACE(way.name);
        TempDir dir;
        std::unique_ptr<SmallDisk> disk;
        std::string data = dir.Path();
        if (way.smallDisk) {
            disk = std::make_unique<SmallDisk>(dir.Path(), 2 * 1024 * 1024);
            if (!disk->Mounted()) {
                std::printf("no tmpfs (%s): the fault layer case stands for it\n", disk->Why().c_str());
                continue;
            }
            data = dir / "data";
            fs::create_directory(data);
        }
        MakeSave(data);
        ASSERT_FALSE(fs::exists(data + "/prefs.db-wal"));
        if (disk) disk->Fill();
        else eng::PrefFaultVfs::SetDiskFull(true);

        auto store = std::make_unique<SqlitePrefStore>(data);
        EXPECT_FALSE(store->IsSaving());
        ExpectSave(*store, 5000, 42);
        EXPECT_EQ(Notices(*store), std::vector<eng::StoreNotice>{eng::StoreNotice::notSaving});
        PlayAFewTicks(*store);
        store->Flush(); // still full
        EXPECT_FALSE(store->IsSaving());

        if (disk) disk->Free();
        else eng::PrefFaultVfs::SetDiskFull(false);
        store->Flush();
        EXPECT_TRUE(store->IsSaving());
        store.reset();
        ExpectSave(SqlitePrefStore(data), 5001, 41);
    }
}

TEST_F(SqlitePrefStoreFaults, AReadOnlyFolderWithALogLeftByACrashReadsTheLoggedValuesToo) {
    // With its -shm still there SQLite can even write through the files it has; without
    // it, it cannot make one and the store must be read another way.
    struct Case {
        const char* name;
        bool keepIndex; // the -shm the crash left
    };
    for (const Case c : {Case{"-wal and -shm", true}, Case{"-wal alone", false}}) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        RunAsOrdinaryUser(dir.Path(), [&] {
            MakeCrashedSave(dir.Path());
            if (!c.keepIndex) fs::remove(dir / "prefs.db-shm");
            fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec);
            {
                SqlitePrefStore store(dir.Path());
                EXPECT_EQ(store.IsSaving(), c.keepIndex);
                if (!c.keepIndex) {
                    EXPECT_EQ(Notices(store), std::vector<eng::StoreNotice>{eng::StoreNotice::readOnly});
                }
                ExpectSave(store, 5000, 42);
                PlayAFewTicks(store);
                fs::permissions(dir.Path(), fs::perms::owner_all);
                store.Flush();
                EXPECT_TRUE(store.IsSaving());
            }
            ExpectSave(SqlitePrefStore(dir.Path()), 5001, 41);
        });
    }
}

TEST_F(SqlitePrefStoreFaults, AFolderThatCannotBeEnteredIsNeverWrittenOverByTheNewGameOfThatRun) {
    RunAsOrdinaryUser(mDir.Path(), [&] {
        MakeCrashedSave(mDir.Path());
        fs::permissions(mDir.Path(), fs::perms::owner_read | fs::perms::owner_write);
        auto store = std::make_unique<SqlitePrefStore>(mDir.Path());
        EXPECT_FALSE(store->HasKey("xp")) << "nothing could be read";
        EXPECT_FALSE(store->IsSaving());
        EXPECT_EQ(Notices(*store), std::vector<eng::StoreNotice>{eng::StoreNotice::noAccess});
        PlayAFewTicks(*store); // a new game: the hook alone
        store->Flush();
        EXPECT_EQ(store->GetString("bag"), kHookOnly);

        // Entered again while running: the save is there and holds values this run never
        // saw, so it stays as it is and the player is told to restart.
        fs::permissions(mDir.Path(), fs::perms::owner_all);
        const std::string before = prefs_test::ReadFile(Db());
        store->Flush();
        EXPECT_FALSE(store->IsSaving());
        EXPECT_EQ(Notices(*store), std::vector<eng::StoreNotice>{eng::StoreNotice::restart});
        store->SetInt("time", 77);
        store.reset();
        EXPECT_EQ(prefs_test::ReadFile(Db()), before);

        SqlitePrefStore again(mDir.Path());
        ExpectSave(again, 5000, 42);
        EXPECT_TRUE(Notices(again).empty());
    });
}

TEST_F(SqlitePrefStoreFaults, AFolderThatCannotBeEnteredAndHoldsNoSaveTakesTheRunOnceItCanBe) {
    RunAsOrdinaryUser(mDir.Path(), [&] {
        fs::permissions(mDir.Path(), fs::perms::owner_read | fs::perms::owner_write);
        {
            SqlitePrefStore store(mDir.Path());
            PlayAFewTicks(store);
            EXPECT_FALSE(store.IsSaving());
            fs::permissions(mDir.Path(), fs::perms::owner_all);
            store.Flush();
            EXPECT_TRUE(store.IsSaving());
        }
        SqlitePrefStore again(mDir.Path());
        EXPECT_EQ(again.GetString("bag"), kHookOnly);
        EXPECT_EQ(again.GetInt("time"), 1);
    });
}

// Lines logged at warning or error while alive.
class Problems {
public:
    Problems() {
        mId = eng::Log::AddListener([this](eng::Log::level lvl, const std::string& line) {
            if (lvl != eng::Log::level::info) mLines.push_back(line);
        });
    }
    ~Problems() { eng::Log::RemoveListener(mId); }
    Problems(const Problems&) = delete;
    Problems& operator=(const Problems&) = delete;
    const std::vector<std::string>& Lines() const { return mLines; }
    bool Has(const std::string& part) const {
        for (const auto& l : mLines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

private:
    int mId = 0;
    std::vector<std::string> mLines;
};

TEST_F(SqlitePrefStoreFaults, SomethingInTheWayOfAStoreFileIsNamedOnceAndTheSaveStillRead) {
    struct Case {
        const char* name;
        const char* file;       // which file of the store is taken
        bool link;              // a link to nothing, else a folder
        const char* said;       // what the log says about it
        bool saveThere;         // the store file itself is fine
    };
    const Case cases[] = {
        {"prefs.db is a folder", "prefs.db", false, "prefs.db is a folder, not a file", false},
        {"prefs.db links to nothing", "prefs.db", true, "which does not exist", false},
        {"the -wal is a folder", "prefs.db-wal", false, "prefs.db-wal is a folder, not a file", true},
        {"the -wal links to nothing", "prefs.db-wal", true, "which does not exist", true},
        {"the -shm is a folder", "prefs.db-shm", false, "prefs.db-shm is a folder, not a file", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        if (c.saveThere) MakeSave(dir.Path());
        const std::string taken = dir / c.file;
        if (c.link) fs::create_symlink(dir / "gone/nowhere", taken);
        else fs::create_directory(taken);

        Problems problems;
        auto store = std::make_unique<SqlitePrefStore>(dir.Path());
        EXPECT_FALSE(store->IsSaving());
        EXPECT_EQ(Notices(*store), std::vector<eng::StoreNotice>{eng::StoreNotice::blocked});
        EXPECT_TRUE(problems.Has(c.said)) << (problems.Lines().empty() ? "nothing logged" : problems.Lines()[0]);
        if (c.saveThere) ExpectSave(*store, 5000, 42);
        else EXPECT_TRUE(store->Keys().empty());
        const std::size_t atStart = problems.Lines().size();
        for (int retry = 0; retry < 5; ++retry) {
            PlayAFewTicks(*store);
            store->Flush(); // each one tries to open the store again
        }
        EXPECT_EQ(problems.Lines().size(), atStart) << "retries repeat: " << problems.Lines().back();
        EXPECT_TRUE(Notices(*store).empty());

        if (c.link) fs::remove(taken);
        else fs::remove_all(taken);
        store->Flush();
        EXPECT_TRUE(store->IsSaving());
        store.reset();
        SqlitePrefStore again(dir.Path());
        if (c.saveThere) ExpectSave(again, 5005, 37);
        else EXPECT_EQ(again.GetInt("time"), 5);
    }
}

// Writes 100 header bytes over the start of a store file.
void SetHeaderBytes(const std::string& db, std::size_t at, std::initializer_list<unsigned char> bytes) {
    std::fstream f(db, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(static_cast<std::streamoff>(at));
    for (unsigned char b : bytes) f.put(static_cast<char>(b));
}

TEST_F(SqlitePrefStoreFaults, AHeaderNoStoreCouldHaveIsDamagedNotFromANewerVersion) {
    struct Case {
        const char* name;
        std::size_t at;
        std::initializer_list<unsigned char> bytes;
    };
    const Case cases[] = {
        {"page size 3", 16, {0x00, 0x03}},
        {"file format byte 9", 18, {9}},
        {"payload fractions", 21, {0, 0, 0}},
        {"text encoding 77", 56, {0, 0, 0, 77}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        MakeSave(dir.Path());
        SetHeaderBytes(dir / "prefs.db", 60, {0x5a, 0x5a, 0x5a, 0x5a}); // a "format" far ahead of this build
        SetHeaderBytes(dir / "prefs.db", c.at, c.bytes);
        const std::string bytes = prefs_test::ReadFile(dir / "prefs.db");
        {
            SqlitePrefStore store(dir.Path());
            EXPECT_EQ(Notices(store), std::vector<eng::StoreNotice>{eng::StoreNotice::damaged});
            EXPECT_EQ(store.Path(), dir / "prefs.db");
            EXPECT_TRUE(store.IsSaving());
        }
        EXPECT_FALSE(fs::exists(dir / "prefs-v1.db"));
        int kept = 0;
        for (const auto& e : fs::directory_iterator(dir.Path()))
            if (e.path().filename().string().starts_with("prefs.db.damaged-"))
                kept += prefs_test::ReadFile(e.path().string()) == bytes;
        EXPECT_EQ(kept, 1);
    }
}

TEST_F(SqlitePrefStoreFaults, AZeroLengthStoreIsAFreshOneAndSaysNothing) {
    for (const bool emptyLog : {false, true}) {
        SCOPED_TRACE(emptyLog ? "with an empty -wal" : "alone");
        TempDir dir;
        prefs_test::WriteFile(dir / "prefs.db", "");
        if (emptyLog) prefs_test::WriteFile(dir / "prefs.db-wal", "");
        Problems problems;
        {
            SqlitePrefStore store(dir.Path());
            EXPECT_TRUE(store.IsSaving());
            EXPECT_TRUE(Notices(store).empty());
            store.SetInt("hp", 9);
        }
        EXPECT_TRUE(problems.Lines().empty()) << problems.Lines()[0];
        EXPECT_EQ(SqlitePrefStore(dir.Path()).GetInt("hp"), 9);
    }
}

} // namespace
