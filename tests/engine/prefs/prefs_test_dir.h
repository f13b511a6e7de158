// A fresh temporary folder per test, removed afterwards; helpers for reading files raw.
#pragma once

#include "engine/core/log.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace prefs_test {

class TempDir {
public:
    TempDir() {
        std::random_device rd;
        // The process id and a random number keep apart test processes running at once and several
        // folders within one test.
        mPath = std::filesystem::temp_directory_path() /
                ("saltwake-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(mPath);
    }
    ~TempDir() {
        // With an error code these calls report failure through ec instead of throwing out of the
        // destructor.
        std::error_code ec;
        // A test may leave a folder read-only; give it back before removing.
        std::filesystem::permissions(mPath, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(mPath, ec);
    }
    // A copy would remove the same folder a second time, perhaps while the other object still uses
    // it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string Path() const { return mPath.string(); }
    std::string operator/(const std::string& name) const { return (mPath / name).string(); }

private:
    std::filesystem::path mPath;
};

// Keeps info lines off stderr while alive.
struct QuietLog {
    QuietLog() { eng::Log::SetQuiet(true); }
    // Turns quiet off outright instead of restoring an earlier state, so of two overlapping guards
    // the first to end brings info lines back.
    ~QuietLog() { eng::Log::SetQuiet(false); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;
};

// A file that cannot be opened gives an empty string, the same as an empty file.
inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string AllBytes() {
    std::string s;
    // The counter is an int because an 8-bit one could never reach 256 and end the loop.
    for (int i = 0; i < 256; ++i) s.push_back(static_cast<char>(i));
    return s;
}

} // namespace prefs_test
