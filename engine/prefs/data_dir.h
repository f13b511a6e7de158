// The data folder: where the preference store, its backups and the log live.
#pragma once

#include <optional>
#include <string>

namespace eng {

class DataDir {
public:
    // An absolute folder path, or an error text for the log (path then empty).
    struct Result {
        std::string path;
        std::string error;
        bool Ok() const { return error.empty(); }
    };

    // `--data-dir DIR` (or `--data-dir=DIR`) wins; otherwise $XDG_DATA_HOME/saltwake,
    // otherwise $HOME/.local/share/saltwake. An empty or relative XDG_DATA_HOME counts
    // as unset. Missing folders are created with mode 0700; existing ones are left as
    // they are. An override that is present but empty is an error.
    static Result Resolve(const std::optional<std::string>& overrideDir);
    // The same with the environment passed in (nullptr = unset), for tests.
    static Result Resolve(const std::optional<std::string>& overrideDir, const char* xdgDataHome, const char* home);

    // The folder named by `--data-dir` on a command line; none when absent, an empty
    // string when the option has no value.
    static std::optional<std::string> OverrideFromArgs(int argc, const char* const* argv);

    // Creates DIR and any missing parents with mode 0700. False with a reason when a
    // part cannot be created or is not a folder.
    static bool Ensure(const std::string& dir, std::string& error);
};

} // namespace eng
