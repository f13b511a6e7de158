// Runs the real game binary (or any command) for end-to-end tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct ProcessResult {
    int exitCode = -1;   // -1 when it did not exit normally
    std::string output;  // stdout and stderr together
    long peakKb = -1;    // the child's peak resident memory, in KiB
};

// Runs `program` with `args` (no shell), waits, and collects its output.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args);

// Runs `program` with its output thrown away and kills it with SIGKILL the moment `ready`
// holds (asked every 20 ms), as a phone's system kills an app; false when it ended first or
// was still running after `timeoutMs`, and then it is killed all the same.
bool RunProcessUntilKilled(const std::string& program, const std::vector<std::string>& args,
                           const std::function<bool()>& ready, int timeoutMs);

// A fresh empty folder under the temp folder, removed by the caller (or left for a look).
std::string MakeTempDir(const std::string& prefix);
