// Resolves and creates the data folder.
#include "engine/prefs/data_dir.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <sys/stat.h>

namespace eng {

namespace fs = std::filesystem;

// Settles on one data folder and makes sure it exists. OverrideFromArgs turns a command line into
// the optional override that Resolve takes; this overload only adds the two environment variables,
// null when unset, and the other one chooses. The choice is normalised and passed through Ensure
// before it is returned, so a result without an error names a folder that was found or has just
// been made.
DataDir::Result DataDir::Resolve(const std::optional<std::string>& overrideDir) {
    return Resolve(overrideDir, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

DataDir::Result DataDir::Resolve(const std::optional<std::string>& overrideDir, const char* xdgDataHome,
                                 const char* home) {
    fs::path dir;
    if (overrideDir) {
        if (overrideDir->empty()) return {"", "--data-dir needs a folder name"};
        std::error_code ec;
        // A relative override is fixed against the current directory here, so a later change of
        // directory cannot move the store.
        dir = fs::absolute(*overrideDir, ec);
        if (ec) return {"", "cannot make " + *overrideDir + " absolute: " + ec.message()};
    } else if (xdgDataHome && xdgDataHome[0] == '/') {
        dir = fs::path(xdgDataHome) / "saltwake";
    } else if (home && home[0] != '\0') {
        dir = fs::path(home) / ".local" / "share" / "saltwake";
    } else {
        return {"", "no data folder: neither XDG_DATA_HOME nor HOME is set (use --data-dir DIR)"};
    }
    // Works on the text alone, without resolving links: "/data/x/../save/" becomes "/data/save/",
    // and the loop then drops the end slash but keeps a bare "/".
    std::string path = dir.lexically_normal().string();
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    std::string error;
    if (!Ensure(path, error)) return {"", error};
    return {path, ""};
}

std::optional<std::string> DataDir::OverrideFromArgs(int argc, const char* const* argv) {
    constexpr std::string_view kOption = "--data-dir";
    std::optional<std::string> found;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == kOption) {
            // Skips past the value so it is not read as an option itself. As the last argument the
            // option yields an empty string, which Resolve rejects; a repeated option replaces the
            // earlier one.
            found = i + 1 < argc ? std::string(argv[++i]) : std::string();
        } else if (arg.starts_with(kOption) && arg.size() > kOption.size() && arg[kOption.size()] == '=') {
            found = std::string(arg.substr(kOption.size() + 1));
        }
    }
    return found;
}

bool DataDir::Ensure(const std::string& dir, std::string& error) {
    fs::path partial;
    for (const fs::path& part : fs::path(dir)) {
        partial /= part;
        if (part == "/" || part.empty()) continue;
        struct stat st{};
        // stat follows links, so a link to a folder passes as a folder.
        if (::stat(partial.c_str(), &st) == 0) {
            if (!S_ISDIR(st.st_mode)) {
                error = "data folder " + dir + ": " + partial.string() + " is not a folder";
                return false;
            }
            continue;
        }
        // Created 0700 whatever the umask: the store holds the player's progress.
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
            error = "cannot create data folder " + partial.string() + ": " + std::strerror(errno);
            return false;
        }
        ::chmod(partial.c_str(), 0700);
    }
    return true;
}

} // namespace eng
