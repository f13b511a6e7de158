// The development log file: lines land in saltwake.log, which rotates at 1 MiB keeping
// the previous file as saltwake.log.1.
#include "engine/core/log.h"
#include "engine/core/log_digest.h"
#include "support/run_process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(LogTest, FileRotatesAtOneMebibyteKeepingThePreviousOne) {
    const std::string dir = MakeTempDir("saltwake-log");
    ASSERT_FALSE(dir.empty());
    eng::Log::OpenFile(dir);
    eng::Log::Warning("first line of the run");
    const std::string filler(200, 'x');
    // Info lines go to the file even while quiet keeps them off stderr.
    // Each line is longer than the filler, so this writes well past 1 MiB.
    for (std::size_t i = 0; i < eng::Log::kRotateBytes / filler.size() + 100; ++i) eng::Log::Info(filler);
    eng::Log::Warning("after the rotation");
    eng::Log::CloseFile();

    const fs::path current = fs::path(dir) / "saltwake.log", previous = fs::path(dir) / "saltwake.log.1";
    ASSERT_TRUE(fs::exists(previous));
    EXPECT_LE(fs::file_size(previous), eng::Log::kRotateBytes);
    EXPECT_LT(fs::file_size(current), eng::Log::kRotateBytes);
    EXPECT_NE(Slurp(previous).find("[warning] first line of the run"), std::string::npos);
    EXPECT_NE(Slurp(current).find("[warning] after the rotation"), std::string::npos);
    fs::remove_all(dir);
}

TEST(LogTest, ExcerptsKeepShortTextAndCutLongTextAtACharacter) {
    EXPECT_EQ(eng::Log::Excerpt("1001,5"), "1001,5");
    EXPECT_EQ(eng::Log::Excerpt(std::string(80, 'a')), std::string(80, 'a'));
    EXPECT_EQ(eng::Log::Excerpt(std::string(81, 'a')), std::string(80, 'a') + "... (81 bytes)");
    // "木板" is 6 bytes: a cut at 4 keeps only the whole first character.
    EXPECT_EQ(eng::Log::Excerpt("木板木板", 4), "木... (12 bytes)");
}

TEST(LogTest, ADigestShowsTheFirstOfEachKindAndSumsUpTheRest) {
    std::vector<std::string> lines;
    const int id = eng::Log::AddListener([&](eng::Log::level, const std::string& line) { lines.push_back(line); });
    {
        eng::LogDigest digest("bag", 2);
        for (int i = 0; i < 10; ++i) digest.Warning("unreadable " + std::to_string(i), "unreadable");
        digest.Warning("unknown item 7", "unknown");
        EXPECT_EQ(digest.Count(), 11);
    }
    eng::Log::RemoveListener(id);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "unreadable 0");
    EXPECT_EQ(lines[1], "unreadable 1");
    EXPECT_EQ(lines[2], "unknown item 7");
    EXPECT_EQ(lines[3], "bag : 8 more warnings like those above, not shown (11 in all)");
}

} // namespace
