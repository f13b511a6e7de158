// A fresh folder under the temp folder for a benchmark's store, removed afterwards.
#pragma once

#include <filesystem>
#include <string>

#include <stdlib.h>

// Creates a uniquely named folder and deletes it with its contents on destruction; declare it
// before any store that keeps files there.
class BenchTempFolder {
public:
    explicit BenchTempFolder(const std::string& prefix) {
        std::string templ = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        // mkdtemp writes the final name into templ itself. On failure mPath stays empty and the
        // destructor removes nothing.
        if (::mkdtemp(templ.data())) mPath = templ;
    }
    ~BenchTempFolder() {
        std::error_code ec;
        if (!mPath.empty()) std::filesystem::remove_all(mPath, ec);
    }
    BenchTempFolder(const BenchTempFolder&) = delete;
    BenchTempFolder& operator=(const BenchTempFolder&) = delete;

    const std::string& Path() const { return mPath; }

private:
    std::string mPath;
};
