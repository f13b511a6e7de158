// Runs the real game binary (or any command) for end-to-end tests.
#pragma once

#include <string>
#include <vector>

struct ProcessResult {
    int exitCode = -1;   // -1 when it did not exit normally
    std::string output;  // stdout and stderr together
    long peakKb = -1;    // the child's peak resident memory, in KiB
};

// Runs `program` with `args` (no shell), waits, and collects its output.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args);

// A fresh empty folder under the temp folder, removed by the caller (or left for a look).
std::string MakeTempDir(const std::string& prefix);
