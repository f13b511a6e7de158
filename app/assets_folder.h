// Where the streaming assets are: the folder asked for, else beside an installed binary,
// else the source tree the binary was built from.
#pragma once

#include <string>
#include <vector>

struct AssetsFolder {
    std::string path;                 // the folder to read; empty when none was found
    std::vector<std::string> looked;  // every folder tried, in order
    std::string error;                // non-empty: why none will do, naming the folders tried

    bool Ok() const { return error.empty(); }

    // `asked`: --assets (empty when not given); it must hold the tables. Otherwise the first
    // of `<exeDir>/../share/saltwake` (the installed layout: bin/ beside share/) and
    // `sourceAssets` (the tree of a build that was not installed, so ./run keeps working)
    // that holds the tables. A folder holds them when "CSV/item.csv" is a file in it.
    static AssetsFolder Resolve(const std::string& asked, const std::string& exeDir, const std::string& sourceAssets);

    // The folder of the running executable (/proc/self/exe), or empty when it cannot be read.
    static std::string ExecutableDir();
};
