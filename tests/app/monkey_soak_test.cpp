// Monkey mode end to end. The flag itself: the same seed makes the same choices and plays
// the same game (the game's draws follow the seed), another seed others, and the summary
// counts every kind of input. The soak (ctest label "soak",
// one ctest entry per seed): a new game played by the monkey headless for hours of game
// time must end cleanly with no sanitizer report, its memory flat after the first game
// hour, its object count bounded, and its save passing SQLite's integrity check; a run
// killed with SIGKILL at random moments must come back with a save that opens and checks
// out, and play on with the same checks. The soak entries set SALTWAKE_SOAK_SEED,
// SALTWAKE_SOAK_SECONDS and SALTWAKE_SOAK_KILLS (tests/CMakeLists.txt); without them the
// soak case skips.
#include "support/game_folder.h"
#include "support/run_process.h"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>

namespace {

namespace fs = std::filesystem;

// What a sanitizer prints when it finds something (the run also fails through its exit code).
void ExpectNoSanitizerReport(const std::string& output) {
    for (const char* mark : {"AddressSanitizer", "LeakSanitizer", "runtime error:", "UndefinedBehaviorSanitizer"})
        EXPECT_EQ(output.find(mark), std::string::npos) << mark << " in:\n" << output.substr(0, 20000);
}

// SQLite's own check of the whole file, read-only; "ok" or the problems it found.
std::string IntegrityCheck(const std::string& db) {
    sqlite3* h = nullptr;
    if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        const std::string why = h ? sqlite3_errmsg(h) : "out of memory";
        sqlite3_close(h);
        return "cannot open: " + why;
    }
    std::string result;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW) {
            const unsigned char* t = sqlite3_column_text(st, 0);
            result += (result.empty() ? "" : "; ") + std::string(t ? reinterpret_cast<const char*>(t) : "");
        }
    } else {
        result = std::string("cannot check: ") + sqlite3_errmsg(h);
    }
    sqlite3_finalize(st);
    sqlite3_close(h);
    return result;
}

// The save as the next start finds it: the file passes the integrity check and no start
// so far has had to set a damaged copy aside.
void ExpectSoundSave(const std::string& data, const std::string& when) {
    ASSERT_TRUE(fs::exists(data + "/prefs.db")) << when;
    EXPECT_EQ(IntegrityCheck(data + "/prefs.db"), "ok") << when;
    for (const auto& e : fs::directory_iterator(data))
        EXPECT_EQ(e.path().filename().string().find(".damaged-"), std::string::npos) << when << ": " << e.path();
}

const char* Env(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? v : nullptr;
}

class MonkeyTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(dir.empty()); }
    std::vector<std::string> Args(unsigned long long seed, double seconds, const std::string& data,
                                  const std::string& dump, const std::string& script = {}) const {
        std::vector<std::string> a = {"--headless", "--monkey", std::to_string(seed), "--seconds", std::to_string(seconds),
                                      "--step", kStep, "--data-dir", data, "--dump-state", dump};
        if (!script.empty()) a.insert(a.end(), {"--script", script});
        return a;
    }
    // The harness before the monkey takes over: the guide marked done (`guide-done`: its
    // lessons after the opening are still to come, and the opening's exact aim at the crate
    // by the raft is no monkey's work; the first-day test plays it), then the start screen's
    // own button (new game on an empty folder, where continue is hidden; continue once a
    // save exists). Deaths are the monkey's own to get out of: the death screen's restart
    // is a visible button its widget taps find. A restart reloads the raft scene, so a soak
    // also goes through scene changes.
    std::string HarnessScript(const std::string& data) const {
        const std::string path = dir.File("harness.txt");
        std::ofstream out(path);
        out << "console guide-done\nwait-frames 2\n" // the start screen is up
            << (HasSave(data) ? "tap-widget BtnContinue\n" : "tap-widget BtnNewGame\n") << "wait 1000000\n";
        return path;
    }
    // Whether the next start finds a game to continue (the start screen shows continue).
    static bool HasSave(const std::string& data) {
        sqlite3* h = nullptr;
        bool found = false;
        if (sqlite3_open_v2((data + "/prefs.db").c_str(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(h, "SELECT 1 FROM prefs WHERE key = 'xp'", -1, &st, nullptr) == SQLITE_OK)
                found = sqlite3_step(st) == SQLITE_ROW;
            sqlite3_finalize(st);
        }
        sqlite3_close(h);
        return found;
    }
    static constexpr const char* kStep = "0.1";
    GameFolder dir{"saltwake-monkey"};
};

TEST_F(MonkeyTest, TheSameSeedPlaysTheSameGameAndTheSummaryCountsIt) {
    // Past the start screen and the opening by the harness's input, so that the monkey plays the raft.
    auto play = [&](unsigned long long seed, const std::string& name) {
        const std::string data = dir.File(name);
        std::vector<std::string> args = Args(seed, 240, data, dir.File(name + ".json"), HarnessScript(data));
        ProcessResult r = RunProcess(SALTWAKE_EXE, args);
        EXPECT_EQ(r.exitCode, 0) << r.output;
        ExpectNoSanitizerReport(r.output);
        std::smatch m;
        const std::regex line("monkey: seed ([0-9]+), ([0-9.]+) s played,(.*), choices ([0-9a-f]{16})");
        EXPECT_TRUE(std::regex_search(r.output, m, line)) << r.output;
        return std::make_pair(dir.Dump(name), m.size() > 4 ? m[4].str() : "");
    };
    const auto [dumpA, hashA] = play(7, "a");
    const auto [dumpB, hashB] = play(7, "b");
    const auto [dumpC, hashC] = play(8, "c");
    const nlohmann::json &a = dumpA["monkey"], &b = dumpB["monkey"], &c = dumpC["monkey"];
    EXPECT_EQ(a["hash"], b["hash"]);
    EXPECT_EQ(a["actions"], b["actions"]);
    // The game's own draws (crates, debris, nets) come from the seed too: the same game.
    for (const char* key : {"bag", "time", "playerPos", "xp", "hp", "vp", "tp"})
        EXPECT_EQ(dumpA["prefs"].value(key, nlohmann::json()), dumpB["prefs"].value(key, nlohmann::json())) << key;
    EXPECT_EQ(dumpA["ocean"]["pieces"], dumpB["ocean"]["pieces"]);
    EXPECT_EQ(hashA, a["hash"].get<std::string>()) << "the printed summary and the dump agree";
    EXPECT_NE(a["hash"], c["hash"]);
    EXPECT_NEAR(a["seconds"].get<double>(), 240.0, 0.2);
    // In four minutes every kind of input comes up, and a fair number of them.
    int total = 0;
    for (const auto& [kind, n] : a["actions"].items()) {
        EXPECT_GT(n.get<int>(), 0) << kind << " never played: " << a["actions"].dump();
        total += n.get<int>();
    }
    EXPECT_GE(total, 150) << a["actions"].dump();
    // A sample at the start and one a minute.
    ASSERT_GE(a["samples"].size(), 4u) << a["samples"].dump();
    ASSERT_LE(a["samples"].size(), 5u) << a["samples"].dump();
    EXPECT_NEAR(a["samples"][1]["t"].get<double>(), 60.0, 0.2);
    EXPECT_GT(a["samples"][1]["rssKB"].get<long>(), 0);
    EXPECT_GT(a["samples"][1]["objects"].get<int>(), 0);
}

TEST_F(MonkeyTest, TheMonkeyFlagTakesAWholeSeed) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--monkey"}, {"--monkey", "-1"}, {"--monkey", "1.5"}, {"--monkey", "seed"},
          {"--monkey", "18446744073709551616"}}) {
        std::vector<std::string> full = {"--headless", "--data-dir", dir.Data()};
        full.insert(full.end(), args.begin(), args.end());
        ProcessResult r = RunProcess(SALTWAKE_EXE, full);
        EXPECT_EQ(r.exitCode, 2) << args.back() << "\n" << r.output;
        EXPECT_NE(r.output.find("usage:"), std::string::npos) << r.output;
    }
}

// The long form of the soak. One ctest entry per seed, so that seeds run side by side.
TEST_F(MonkeyTest, SoakPlaysForHoursWithoutHarm) {
    const char* seedText = Env("SALTWAKE_SOAK_SEED");
    if (!seedText) GTEST_SKIP() << "the soak runs from its ctest entries (label soak), which name the seed";
    const unsigned long long seed = std::stoull(seedText);
    const double seconds = Env("SALTWAKE_SOAK_SECONDS") ? std::stod(Env("SALTWAKE_SOAK_SECONDS")) : 10800.0;
    const int kills = Env("SALTWAKE_SOAK_KILLS") ? std::stoi(Env("SALTWAKE_SOAK_KILLS")) : 0;
    const std::string data = dir.Data();
    // AddressSanitizer keeps freed memory aside (256 MB by default) to catch late uses; at
    // about a megabyte a game minute that fills for hours and reads as growth (59 % over two
    // game hours). Even a 4 MB quarantine left the allocator's free lists scattered enough
    // for 3 % of drift, while without one the same seeds hold within 0.2 %. The soak is
    // about memory that stays, so it runs without; the other tests keep the quarantine.
    const char* asan = std::getenv("ASAN_OPTIONS");
    ::setenv("ASAN_OPTIONS", ((asan && *asan ? std::string(asan) + ":" : std::string()) + "quarantine_size_mb=0").c_str(), 1);

    // Killed at random moments of a run (start-up, the opening, play), restarted each time.
    std::uint64_t rng = seed * 0x9E3779B97F4A7C15ull + 1;
    for (int k = 0; k < kills; ++k) {
        rng ^= rng << 13, rng ^= rng >> 7, rng ^= rng << 17;
        const int afterMs = 300 + static_cast<int>(rng % 20000);
        const auto start = std::chrono::steady_clock::now();
        const bool killed = RunProcessUntilKilled(
            SALTWAKE_EXE,
            Args(seed + static_cast<unsigned long long>(k), seconds, data, dir.File("killed.json"), HarnessScript(data)),
            [&] { return std::chrono::steady_clock::now() - start >= std::chrono::milliseconds(afterMs); },
            afterMs + 60000);
        ASSERT_TRUE(killed) << "run " << k << " ended before it could be killed at " << afterMs << " ms";
        ExpectSoundSave(data, "after kill " + std::to_string(k + 1) + " at " + std::to_string(afterMs) + " ms");
    }

    const auto start = std::chrono::steady_clock::now();
    ProcessResult r = RunProcess(SALTWAKE_EXE, Args(seed, seconds, data, dir.File("end.json"), HarnessScript(data)));
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_EQ(r.exitCode, 0) << r.output.substr(0, 20000);
    ExpectNoSanitizerReport(r.output);
    std::printf("soak seed %llu: %.0f s of game time in %.0f s (%d kills before)\n", seed, seconds, wall, kills);
    const nlohmann::json end = dir.Dump("end");
    const nlohmann::json& monkey = end["monkey"];
    EXPECT_NEAR(monkey["seconds"].get<double>(), seconds, 0.5);
    ExpectSoundSave(data, "after the run");

    // Memory: flat from the first game hour on (the start-up's caches and pools are full by
    // then). The level at the first hour is the highest sample of its second half, so that
    // one low sample cannot stand for it.
    const auto& samples = monkey["samples"];
    ASSERT_GE(samples.size(), 2u);
    auto at = [&](const nlohmann::json& s) { return s["t"].get<double>(); };
    long level = 0, peak = 0;
    std::vector<int> earlyObjects, lateObjects;
    for (const auto& s : samples) {
        const long rss = s["rssKB"].get<long>();
        const int objects = s["objects"].get<int>();
        if (at(s) <= 3600.0 + 1.0) {
            earlyObjects.push_back(objects);
            if (at(s) >= 1800.0) level = std::max(level, rss);
        } else {
            peak = std::max(peak, rss);
            lateObjects.push_back(objects);
        }
    }
    const bool late = !lateObjects.empty();
    // Objects are compared by their median: whichever screen a sample happens to catch open
    // (the shop alone is 175 objects) moves the highest sample by hundreds, while objects
    // that pile up move the median.
    auto median = [](std::vector<int> v) {
        std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    if (late) {
        ASSERT_GT(level, 0);
        EXPECT_LE(static_cast<double>(peak), level * 1.05)
            << "resident memory grew from " << level << " KB in the first game hour to " << peak << " KB";
        // What the castaway builds adds objects; nothing else may pile up.
        const int early = median(earlyObjects), later = median(lateObjects);
        EXPECT_LE(later, early + early / 5 + 50) << samples.dump();
        std::printf("soak seed %llu: rss %ld KB in the first game hour, %ld KB at most after (%+.1f %%); "
                    "objects %d in the first game hour, %d after (medians)\n",
                    seed, level, peak, 100.0 * (static_cast<double>(peak) / level - 1.0), early, later);
    }
    EXPECT_LE(end["world"]["objects"].get<int>(), 20000);
}

} // namespace
