// A test's own folder for runs of the real game binary: the save in data/, and each script,
// state dump and screenshot beside it by name.
#pragma once

#include "support/run_process.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

class GameFolder {
public:
    // A fresh folder under the temp folder, its name starting with `prefix`; empty() when
    // it could not be made.
    explicit GameFolder(const std::string& prefix);
    // Removes the folder, unless the running test has failed: then it is left for a look.
    ~GameFolder();
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;

    bool empty() const { return mPath.empty(); }
    const std::string& path() const { return mPath; }
    // The save folder the runs share (--data-dir).
    std::string Data() const { return mPath + "/data"; }
    // A file in the folder.
    std::string File(const std::string& name) const { return mPath + "/" + name; }

    // Writes `script` to <name>.txt in the folder and returns that file's path.
    std::string Script(const std::string& name, const std::string& script) const;
    // Runs the binary headless on `script` (written as <name>.txt) with this folder's save,
    // `flags` after: --headless --script <file> --data-dir <data> <flags...>.
    ProcessResult Run(const std::string& name, const std::string& script, const std::vector<std::string>& flags = {}) const;

    // A game saved past the opening in this folder's save (the guide done, play entered,
    // a little experience), so that the next start offers to continue it.
    ProcessResult SavePastTheOpening() const;

    // The script line that dumps the state to <name>.json here, and that dump read back.
    std::string DumpLine(const std::string& name) const { return "dump-state " + File(name + ".json") + "\n"; }
    nlohmann::json Dump(const std::string& name) const;
    // The script line that saves a screenshot to <name>.png here.
    std::string ShotLine(const std::string& name) const { return "screenshot " + File(name + ".png") + "\n"; }

private:
    std::string mPath;
};
