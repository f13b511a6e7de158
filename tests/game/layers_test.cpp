// The one-way layers of the source tree, read from the includes: the engine never includes
// the game, and each folder of the game includes only the folders of the layers below it
// (and its own). The layers are the table in docs/architecture.md.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Folders of game/, bottom first. A file belongs to the longest folder that holds it.
struct Layer {
    const char* folder;
    int rank;
};
constexpr Layer kLayers[] = {
    {"game/core/ids", 0},    {"game/platform", 0},    {"game/ui/text", 0},     {"game/core/tables", 1},
    {"game/core/save", 2},   {"game/raft", 3},        {"game/inventory", 3},   {"game/core/controls", 3}, {"game/core/state", 4},
    {"game/ui/hub", 4},      {"game/core/audio", 5},  {"game/core/guide", 5},  {"game/platform/offers", 5},
    {"game/raft/scene", 5},  {"game/core/player", 6}, {"game/platform/console", 6}, {"game/raft/build", 6},
    {"game/core/flow", 7},   {"game/raft/screens", 8}, {"game/core/tools", 8}, {"game/ui/shop", 8}, {"game/ui", 9},
    {"game/ui/window", 9},   {"game/ocean", 10},      {"game/islands", 10},    {"game/crafting", 10},
    {"game/content", 11},    {"game", 12},
};

bool Within(const std::string& path, const std::string& folder) {
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

const Layer* LayerOf(const std::string& path) {
    const Layer* best = nullptr;
    for (const Layer& l : kLayers) {
        const std::string folder = l.folder;
        // The game's root folder holds only the files directly in it (game_boot).
        const bool holds = folder == "game" ? Within(path, folder) && path.find('/', 5) == std::string::npos
                                            : Within(path, folder);
        if (holds && (!best || folder.size() > std::string(best->folder).size())) best = &l;
    }
    return best;
}

// Every quoted include of a file, in order (lines that begin with #include).
std::vector<std::string> QuotedIncludes(const fs::path& file) {
    static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> out;
    std::ifstream in(file);
    std::string line;
    std::smatch m;
    while (std::getline(in, line))
        if (std::regex_search(line, m, kInclude)) out.push_back(m[1]);
    return out;
}

// What one include of `from` breaks, or "" when it is allowed.
std::string Fault(const std::string& from, const std::string& inc) {
    const bool toEngine = inc.rfind("engine/", 0) == 0, toGame = inc.rfind("game/", 0) == 0;
    if (!toEngine && !toGame) return "not a path from the source root";
    if (from.rfind("engine/", 0) == 0) return toGame ? "the engine never includes the game" : "";
    if (toEngine) return "";
    const Layer* a = LayerOf(from);
    if (!a) return "its folder is in no layer";
    const Layer* b = LayerOf(inc);
    if (!b) return "that folder is in no layer";
    if (a == b || b->rank < a->rank) return "";
    return std::string(a->folder) + " may not include " + b->folder;
}

// "file includes header: reason" for every include of the tree under root that breaks the
// layers, in path order; a file of game/ outside every layer is reported once.
std::vector<std::string> LayerFaults(const fs::path& root) {
    std::vector<std::string> files;
    for (const char* top : {"engine", "game"}) {
        if (!fs::exists(root / top)) continue;
        for (const auto& e : fs::recursive_directory_iterator(root / top)) {
            const std::string ext = e.path().extension().string();
            if (e.is_regular_file() && (ext == ".h" || ext == ".cpp"))
                files.push_back(fs::relative(e.path(), root).generic_string());
        }
    }
    std::sort(files.begin(), files.end());
    std::vector<std::string> out;
    for (const std::string& f : files) {
        if (f.rfind("game/", 0) == 0 && !LayerOf(f)) {
            out.push_back(f + ": its folder is in no layer");
            continue;
        }
        for (const std::string& inc : QuotedIncludes(root / f))
            if (const std::string why = Fault(f, inc); !why.empty()) out.push_back(f + " includes " + inc + ": " + why);
    }
    return out;
}

std::string Lines(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& l : v) s += l + "\n";
    return s;
}

TEST(GameLayers, TheSourceTreeIncludesOnlyDownward) {
    const fs::path root = SALTWAKE_SOURCE_ROOT;
    ASSERT_TRUE(fs::exists(root / "game" / "core")) << root;
    const auto faults = LayerFaults(root);
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

// A small tree with one fault of each kind: the check must name each, and only those.
TEST(GameLayers, EveryWrongIncludeOfAFixtureTreeIsNamed) {
    const auto faults = LayerFaults(fs::path(SALTWAKE_TEST_DATA) / "layers");
    const std::vector<std::string> expected = {
        "engine/core/thing.h includes game/core/ids/iid.h: the engine never includes the game",
        "game/core/flow/flow.cpp includes game/ui/screen.h: game/core/flow may not include game/ui",
        "game/core/save/record.cpp includes game/core/state/store.h: game/core/save may not include game/core/state",
        "game/extra/loose.cpp: its folder is in no layer",
        "game/inventory/bag.h includes slot.h: not a path from the source root",
        "game/raft/grid.cpp includes game/inventory/bag.h: game/raft may not include game/inventory",
    };
    EXPECT_EQ(faults, expected) << Lines(faults);
}

} // namespace
