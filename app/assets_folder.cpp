// Finding the streaming-assets folder of a source build or an installed game.
#include "app/assets_folder.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {
// Finds the folder holding the game's tables by testing CSV/item.csv in each candidate. Resolve
// records the folders it tries in looked, then returns either a path or an error built from that
// list. ExecutableDir supplies the starting point for the installed layout.
bool HoldsTables(const fs::path& dir) {
    std::error_code ec;
    return fs::is_regular_file(dir / "CSV" / "item.csv", ec);
}
// Works on the text of the path, so /opt/x/bin/../share/saltwake reads /opt/x/share/saltwake in
// messages. If the current folder can't be read, the path is normalized as given.
std::string Clean(const fs::path& p) {
    std::error_code ec;
    fs::path abs = fs::absolute(p, ec);
    return (ec ? p : abs).lexically_normal().string();
}
std::string List(const std::vector<std::string>& dirs) {
    std::string s;
    for (const std::string& d : dirs) s += (s.empty() ? "" : ", ") + d;
    return s;
}
} // namespace

AssetsFolder AssetsFolder::Resolve(const std::string& asked, const std::string& exeDir,
                                   const std::string& sourceAssets) {
    AssetsFolder r;
    if (!asked.empty()) {
        r.looked.push_back(Clean(asked));
        if (HoldsTables(asked)) {
            r.path = asked;
        } else {
            r.error = "the assets folder " + r.looked.back() + " (--assets) does not hold the game's tables (CSV/item.csv)";
        }
        // A folder named by the user is final: a wrong one gives an error and never falls back to
        // the candidates below.
        return r;
    }
    std::vector<fs::path> candidates;
    if (!exeDir.empty()) candidates.push_back(fs::path(exeDir) / ".." / "share" / "saltwake");
    if (!sourceAssets.empty()) candidates.push_back(sourceAssets);
    for (const fs::path& c : candidates) {
        r.looked.push_back(Clean(c));
        if (HoldsTables(c)) {
            r.path = r.looked.back();
            return r;
        }
    }
    r.error = "cannot find the game's assets (the tables CSV/item.csv); looked in " +
              (r.looked.empty() ? std::string("no folder") : List(r.looked)) +
              ". Reinstall the game, or name the folder with --assets DIR";
    return r;
}

std::string AssetsFolder::ExecutableDir() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // Resolve skips an empty exeDir, so a failed read just drops the installed candidate.
    if (ec || exe.empty()) return {};
    return exe.parent_path().string();
}
