// The development log file: lines land in saltwake.log, which rotates at 1 MiB keeping
// the previous file as saltwake.log.1.
#include "engine/core/log.h"
#include "support/run_process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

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

} // namespace
