// Streaming assets reader.
#include "engine/core/assets.h"

#include "engine/core/log.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace eng {
namespace {
// Joins a relative path to one stored root folder and returns the file's whole text, or nullopt
// after a logged warning. The root starts as a build-time path, and SetRoot replaces it for later
// reads. ReadText turns away bad paths first, then folders, then files that do not open or fail
// while being read.
std::string& RootRef() {
    static std::string root = SALTWAKE_SOURCE_ASSETS;
    return root;
}
} // namespace

void Assets::SetRoot(std::string root) { RootRef() = std::move(root); }
const std::string& Assets::Root() { return RootRef(); }

std::optional<std::string> Assets::ReadText(std::string_view relative) {
    std::string rel(relative);
    // The game names files as "/CSV/item.csv": a single leading slash means the root.
    if (!rel.empty() && rel.front() == '/') rel.erase(0, 1);
    std::filesystem::path p(rel);
    // One slash is already gone, so "//x" still starts with a slash and is refused, as is a lone
    // "/".
    if (rel.empty() || p.is_absolute() || (!rel.empty() && rel.front() == '/')) {
        Log::Warning("assets: refused path \"" + std::string(relative) + "\" (not relative to the assets folder)");
        return std::nullopt;
    }
    for (const auto& part : p) {
        // Compares whole path parts, so "a..b.csv" passes while "CSV/../x" does not.
        if (part == "..") {
            Log::Warning("assets: refused path \"" + std::string(relative) + "\" (it leaves the assets folder)");
            return std::nullopt;
        }
    }
    std::filesystem::path full = std::filesystem::path(Root()) / p;
    std::error_code ec;
    // This overload does not throw; a missing file is not a directory and is reported by the open
    // below.
    const auto status = std::filesystem::status(full, ec);
    if (std::filesystem::is_directory(status)) {
        Log::Warning("assets: " + full.string() + " is a folder, not a file");
        return std::nullopt;
    }
    std::ifstream in(full, std::ios::binary);
    if (!in) {
        Log::Warning("assets: missing file " + full.string());
        return std::nullopt;
    }
    std::ostringstream ss;
    // An empty file reads as no characters, which sets failbit without being an error.
    if (in.peek() != std::ifstream::traits_type::eof()) ss << in.rdbuf();
    if (in.bad() || ss.bad()) {
        Log::Warning("assets: cannot read " + full.string());
        return std::nullopt;
    }
    return ss.str();
}

} // namespace eng
