// A test's own folder for runs of the real game binary.
#include "support/game_folder.h"

#include "support/state_dump.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

// Ties the runs of one test together through a single temp folder: the runs share its data/
// subfolder, so a later one starts from the save an earlier one left. Files pair up by name, so
// Dump(name) finds its file once a script holding DumpLine(name) has run.
GameFolder::GameFolder(const std::string& prefix) : mPath(MakeTempDir(prefix)) {}

GameFolder::~GameFolder() {
    if (mPath.empty() || ::testing::Test::HasFailure()) return;
    std::error_code ec;
    std::filesystem::remove_all(mPath, ec);
}

std::string GameFolder::Script(const std::string& name, const std::string& script) const {
    const std::string path = File(name + ".txt");
    // The temporary stream closes at the end of this statement, so the script is on disk before
    // the binary opens it.
    std::ofstream(path) << script;
    return path;
}

ProcessResult GameFolder::Run(const std::string& name, const std::string& script, const std::vector<std::string>& flags) const {
    std::vector<std::string> args = {"--headless", "--script", Script(name, script), "--data-dir", Data()};
    args.insert(args.end(), flags.begin(), flags.end());
    return RunProcess(SALTWAKE_EXE, args);
}

ProcessResult GameFolder::SavePastTheOpening() const {
    return RunProcess(SALTWAKE_EXE, {"--headless", "--data-dir", Data(), "--exec", "guide-done", "--exec", "continue",
                                     "--exec", "xp 5", "--seconds", "4"});
}

nlohmann::json GameFolder::Dump(const std::string& name) const { return state_dump::Load(File(name + ".json")); }
