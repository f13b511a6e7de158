// Crash safety: a writer killed with SIGKILL at random moments loses no set that had returned.
#include "engine/core/log.h"
#include "engine/prefs/pref_snapshot.h"
#include "engine/prefs/sqlite_pref_store.h"
#include "prefs_test_dir.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <sqlite3.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The value a child writes for set number I: every byte value shows up, lengths vary
// from empty to 20 KB so that some sets spill into overflow pages.
std::string ValueFor(std::uint32_t i) {
    std::mt19937 gen(i);
    std::size_t size = i % 17 == 0 ? 20000 : gen() % 600;
    std::string s(size, '\0');
    for (char& c : s) c = static_cast<char>(gen() & 0xff);
    return s;
}

std::string KeyFor(std::uint32_t i) { return "k" + std::to_string(i % 500); }

// Child: write sets numbered from FIRST and report each number after its set returned.
[[noreturn]] void RunWriter(const std::string& dir, std::uint32_t first, int fd) {
    eng::Log::SetQuiet(true);
    auto* store = new eng::SqlitePrefStore(dir); // never destroyed: the child dies mid-run
    for (std::uint32_t i = first; i < first + 1000000; ++i) {
        store->SetString(KeyFor(i), ValueFor(i));
        store->SetInt("last", static_cast<int>(i));
        if (::write(fd, &i, sizeof i) != sizeof i) ::_exit(3);
    }
    ::_exit(0);
}

TEST(SqlitePrefStoreCrash, SetsThatReturnedSurviveSigkillAtTwentyRandomMoments) {
    prefs_test::QuietLog quiet;
    prefs_test::TempDir dir;
    std::mt19937 rng(20240611);
    std::map<std::string, std::uint32_t> expected; // key -> number of its newest reported set
    std::uint32_t next = 1;
    int totalReported = 0;

    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            RunWriter(dir.Path(), next, fds[1]);
        }
        ::close(fds[1]);
        // Some kills land while the child is still opening the store or backing it up.
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(2000, 60000)(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended on its own: " << status;

        std::uint32_t number = 0;
        std::uint32_t last = 0;
        ssize_t got;
        while ((got = ::read(fds[0], &number, sizeof number)) == sizeof number) {
            expected[KeyFor(number)] = number;
            last = number;
            ++totalReported;
        }
        ::close(fds[0]);
        ASSERT_TRUE(got == 0) << "a torn report";

        {
            sqlite3* raw = nullptr;
            ASSERT_EQ(sqlite3_open_v2((dir / "prefs.db").c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
            sqlite3_stmt* stmt = nullptr;
            sqlite3_prepare_v2(raw, "PRAGMA integrity_check", -1, &stmt, nullptr);
            ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
            EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "ok");
            sqlite3_finalize(stmt);
            sqlite3_close(raw);
        }
        eng::SqlitePrefStore store(dir.Path());
        EXPECT_FALSE(store.TakeNotice());
        // A child may have finished one more set than it reported ("last" is set after
        // the key), and a later unreported set of the same key is as good.
        const std::uint32_t reached =
            std::max(static_cast<std::uint32_t>(std::max(store.GetInt("last"), 0)), std::max(last, next - 1)) + 1;
        for (const auto& [key, n] : expected) {
            std::string value = store.GetString(key, "<missing>");
            bool ok = value == ValueFor(n);
            for (std::uint32_t later = n + 500; !ok && later <= reached; later += 500) ok = value == ValueFor(later);
            EXPECT_TRUE(ok) << key << " lost the value of set " << n;
        }
        if (last) {
            EXPECT_GE(store.GetInt("last"), static_cast<int>(last));
        }
        next = reached;
    }
    EXPECT_TRUE(fs::exists(dir / "prefs.db"));
    for (const auto& e : fs::directory_iterator(dir.Path()))
        EXPECT_EQ(e.path().filename().string().find("damaged"), std::string::npos) << e.path();
    EXPECT_GT(totalReported, 100) << "the child should get well into its loop in most rounds";
}

// Every row of the prefs table of DB, key -> value bytes (none before the table exists).
std::map<std::string, std::string> Rows(sqlite3* db) {
    std::map<std::string, std::string> rows;
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &stmt, nullptr);
    while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
        auto text = [&](int col) {
            const void* bytes = sqlite3_column_blob(stmt, col);
            return std::string(static_cast<const char*>(bytes ? bytes : ""),
                               static_cast<std::size_t>(sqlite3_column_bytes(stmt, col)));
        };
        rows[text(0)] = text(1);
    }
    sqlite3_finalize(stmt);
    return rows;
}

TEST(SqlitePrefStoreCrash, ReadingAKilledWritersFilesIntoMemoryGivesWhatSqliteRecovers) {
    // The in-memory read replays the log itself; SQLite's own recovery of a copy of the
    // same files is the reference. Kills land before, during and after log restarts.
    prefs_test::QuietLog quiet;
    prefs_test::TempDir dir;
    std::mt19937 rng(7);
    std::uint32_t next = 1;
    int withRows = 0;
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            RunWriter(dir.Path(), next, fds[1]);
        }
        ::close(fds[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(100, 1200)(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        std::uint32_t number = 0;
        while (::read(fds[0], &number, sizeof number) == sizeof number) next = std::max(next, number + 1);
        ::close(fds[0]);

        const std::string copy = dir / "copy";
        fs::remove_all(copy);
        fs::create_directory(copy);
        for (const char* suffix : {"", "-wal"})
            if (fs::exists(dir / ("prefs.db" + std::string(suffix))))
                fs::copy_file(dir / ("prefs.db" + std::string(suffix)), copy + "/prefs.db" + suffix);

        std::string image, why;
        ASSERT_EQ(eng::PrefSnapshot::Read(dir / "prefs.db", false, image, why), eng::PrefSnapshot::result::ok) << why;
        sqlite3* snapshot = eng::PrefSnapshot::Open(image, why);
        ASSERT_NE(snapshot, nullptr) << why;
        sqlite3* recovered = nullptr;
        ASSERT_EQ(sqlite3_open_v2((copy + "/prefs.db").c_str(), &recovered, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        const auto expected = Rows(recovered);
        withRows += !expected.empty();
        EXPECT_EQ(Rows(snapshot), expected);
        sqlite3_close(recovered);
        sqlite3_close(snapshot);
        next += 1000; // the next child starts on fresh numbers
    }
    EXPECT_GE(withRows, 5) << "most children should get to write something";
}

} // namespace
